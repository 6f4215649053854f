/*
 * Runs ApiHelper against a small server on this machine and checks its retries and its timeout.
 * Both of its events add a line to `heard`, so a test compares one list for the order and number
 * of answers; send() clears that list before each request.
 */
#include "ads/api_helper.h"

#include "support/game_test.h"
#include "support/loopback_server.h"

#include <fmt/core.h>

#include <thread>

namespace kelp {
namespace {

class Api : public GameTest {
protected:
    void SetUp() override {
        launchScene([](Node&) {});
        api = sceneTree().root().addChild("Api").add<ApiHelper>();
        api->SuccessHandler.subscribe(api, [this](const std::string& text) { heard.push_back(text); });
        api->ErrorHandler.subscribe(api, [this](bool isNetworkError, bool, int status, int retries) {
            heard.push_back(fmt::format("{} {} {}", isNetworkError ? "network" : "http", status, retries));
        });
    }

    void send(const std::string& url, bool retry, int timeoutSec = 600) {
        heard.clear();
        api->SetUrl(url, retry, timeoutSec, 0.1f);
        api->SendRequest();
    }

    // The server lives in real time.
    bool hears(std::size_t answers, double atMostSeconds = 60) {
        const auto hasHeard = [&] {
            // Gives the server's thread real time to answer between two looks.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return heard.size() >= answers;
        };
        return waitUntil(hasHeard, atMostSeconds);
    }

    const LoopbackServer server{{{"/", {200, "hello"}}, {"/gone", {404, ""}}}};
    Handle<ApiHelper> api;
    std::vector<std::string> heard;
};

TEST_F(Api, RetriesAfterErrorsOnlyWhenAskedTo) {
    send(server.url("/gone"), true);
    // The first try and two retries, numbered 0 to 2.
    ASSERT_TRUE(hears(3));
    EXPECT_EQ(heard, (std::vector<std::string>{"http 404 0", "http 404 1", "http 404 2"}));

    send("file:///etc/passwd", false);
    ASSERT_TRUE(hears(1));
    // A second without another answer shows that nothing was retried.
    EXPECT_FALSE(hears(2, 1));
    EXPECT_EQ(heard.front(), "network 0 0");
}

TEST_F(Api, BeginsAgainWhenNoAnswerComesInTime) {
    send(server.url("/silent"), false, 5);
    step();
    // Changes the address while the first request still waits. Nothing comes by 4.5 s; after the 5
    // s limit the helper asks again, now at "/".
    api->SetUrl(server.url("/"), false, 5, 0);
    EXPECT_FALSE(hears(1, 4.5));
    ASSERT_TRUE(hears(1));
    // Only the greeting is heard, so the timeout itself raises no error.
    EXPECT_EQ(heard, std::vector<std::string>{"hello"});
}

} // namespace
} // namespace kelp
