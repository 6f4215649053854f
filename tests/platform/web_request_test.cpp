/*
 * Sends WebRequest to a loopback server and checks the response's error, status, body and final
 * address, including requests that have to end as network errors.
 */
#include "platform/web_request.h"
#include "support/loopback_server.h"
#include "support/temporary_home.h"

#include <gtest/gtest.h>

namespace kelp {
namespace {

TEST(WebRequest, FollowsARedirectionAndBoundsTheBody) {
    const LoopbackServer server(
        {{"/old", {302, "", "Location: /new\r\n"}}, {"/new", {200, "hello", "Content-Type: text/plain\r\n"}}});
    // The second argument bounds the body in bytes: "hello" just fits into 5, while the request
    // below with 4 fails as a whole instead of answering "hell".
    const WebResponse page = WebRequest(server.url("/old"), 5).response();
    EXPECT_EQ(page.error, "");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "hello");
    EXPECT_EQ(page.contentType, "text/plain");
    EXPECT_EQ(page.url, server.url("/new"));

    EXPECT_TRUE(WebRequest(server.url("/new"), 4).response().isNetworkError());
}

TEST(WebRequest, ReadsNoLocalFile) {
    const TemporaryHome home;
    writeFile(home.path() / "secret", "secret");
    const std::string file = "file://" + (home.path() / "secret").string();
    const LoopbackServer server({{"/trap", {302, "", "Location: " + file + "\r\n"}}});
    // The file is asked for directly and then by way of a redirection, since a check of the first
    // address alone would miss the second.
    for (const std::string& url : {file, server.url("/trap")}) {
        const WebResponse page = WebRequest(url).response();
        EXPECT_TRUE(page.isNetworkError()) << url;
        EXPECT_EQ(page.body, "");
    }
}

} // namespace
} // namespace kelp
