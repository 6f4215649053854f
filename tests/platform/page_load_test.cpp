/*
 * Loads web pages with PageLoad and checks the picture, links, sprites, status or error that
 * take() answers. Most pages come from a LoopbackServer that a test sets up for itself, the others
 * from the packaged folder under packagedOrigin. The tests hold the loader to its bounds: what a
 * page may reach, how large it may grow, and that a failed or unfinished load leaves the test
 * program running. The last test skips PageLoad and starts the painter program itself through the
 * shell.
 */
#include "platform/folders.h"
#include "platform/web/page_load.h"
#include "platform/web/web_address.h"
#include "support/loopback_server.h"
#include "support/temporary_home.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace kelp {
namespace {

constexpr Pixel white{255, 255, 255, 255};

PageResult load(const std::string& address) {
    return PageLoad(address, {100, 100}).take();
}

TEST(PageLoad, AFetchedPageGetsItsPicturesButNothingOfThisMachine) {
    const TemporaryHome home;
    writeFile(home.path() / "red.css", "html { background: red }");
    Picture dot(1, 1);
    dot.at(0, 0) = {0, 0, 255, 255};
    const auto png = dot.toPng();
    const std::string html = "<link rel=stylesheet href='file://" + (home.path() / "red.css").string() + "'>" +
                             "<link rel=stylesheet href='" + packagedOrigin + "/house.css'>" +
                             "<body style='margin: 0'>" +
                             "<img src=dot.png width=40 height=40><img src='sprite:logo' width=9 height=9>";
    // The picture goes in by its iterators because PNG data holds zero bytes, at which a C string
    // would end.
    const LoopbackServer server({{"/", {200, html}}, {"/dot.png", {200, {png.begin(), png.end()}}}});
    const auto page = load(server.url("/")).page;
    ASSERT_TRUE(page);
    // Pixels are finer than the viewport's units, so x = 190 lies inside a page 100 wide. Red here
    // would mean that the stylesheet from the local file had been applied.
    EXPECT_EQ(page->picture.at(190, 10), white);
    EXPECT_TRUE(page->sprites.empty());
    EXPECT_EQ(page->picture.at(40, 160), dot.at(0, 0));
}

TEST(PageLoad, IsBoundedInBytesTagsFilesAndHeight) {
    const auto nested = [](int depth) {
        std::string html;
        for (int i = 0; i < depth; ++i)
            html += "<div>";
        return html;
    };
    // The long page has 2 << 20 = 2,097,152 bytes. The stylesheet loop.css imports itself, so
    // following it without a bound would never end.
    const LoopbackServer server({{"/long", {200, std::string(2 << 20, 'x')}},
                                 {"/deep", {200, nested(100'000)}},
                                 {"/loop", {200, "<link rel=stylesheet href=loop.css>"}},
                                 {"/loop.css", {200, "@import url(loop.css);"}},
                                 {"/tall", {200, "<div style='height: 9999999px'>" + nested(200)}}});
    EXPECT_NE(load(server.url("/long")).error, "");
    EXPECT_NE(load(server.url("/deep")).error, "");
    // Unlike the two pages above, this one still has to be shown: the import loop is cut short,
    // not taken as a failure.
    EXPECT_TRUE(load(server.url("/loop")).page);
    EXPECT_EQ(load(server.url("/tall")).page->picture.height(), HtmlPage::greatestHeight * HtmlPage::pixelsPerUnit);
}

TEST(PageLoad, APageThatBreaksTheLayoutLibraryHarmsOnlyItself) {
    std::string tables;
    // No table is closed, so each one opens inside the cell of the one before, 60 deep.
    for (int i = 0; i < 60; ++i)
        tables += "<table><tr><td>a ";
    const LoopbackServer server(
        {{"/crash", {200, "<style>html { display: table-cell }</style>"}}, {"/endless", {200, tables}}});
    EXPECT_NE(load(server.url("/crash")).error, "");

    // The optional lets the test choose the moment of destruction, which is what it times.
    std::optional<PageLoad> endless(std::in_place, server.url("/endless"), Vec2{100, 100});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Makes sure that the reset below meets a load still at work; a finished one would prove
    // nothing about stopping.
    EXPECT_FALSE(endless->isDone());
    const auto before = std::chrono::steady_clock::now();
    endless.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

// The widest and tallest viewport is more than the painter may take memory for.
TEST(PageLoad, APageTooLargeForThePaintersMemorySaysSo) {
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "the painter's memory is not limited under the sanitizer";
    const auto side = float(HtmlPage::greatestHeight);
    const PageResult result = PageLoad(std::string(packagedOrigin) + "/terms.html", {side, side}).take();
    EXPECT_FALSE(result.page);
    EXPECT_EQ(result.error, "The page needs more memory than the painter may use");
}

TEST(PageLoad, ALinkInARunOfTextIsOnlyItsOwnWords) {
    const LoopbackServer server({{"/",
                                  {200, "<body style='margin: 0'><a href=x><b>Go</b></a> on"
                                        "<a href=y style='display: none'>Hidden</a>"}}});
    const auto page = load(server.url("/")).page;
    ASSERT_TRUE(page);
    // The relative href comes back resolved against the page's address. The point at x = 45 falls
    // on the plain word after the link, and the hidden link leaves no entry in links.
    EXPECT_EQ(page->linkAt({10, 10}), server.url("/x"));
    EXPECT_EQ(page->linkAt({45, 10}), "");
    EXPECT_EQ(page->links.size(), 1u);
}

TEST(PageLoad, APackagedAddressStaysInItsFolder) {
    const std::string origin = packagedOrigin;
    EXPECT_EQ(load(origin + "/terms.html?a=b").status, 200);
    // In turn: a step up, the same with its dots percent-encoded, an absolute path behind a
    // doubled slash, and the folder itself.
    for (const char* path : {"/../settings.toml", "/%2e%2e/settings.toml", "//etc/passwd", "/"})
        EXPECT_NE(load(origin + path).status, 200) << path;
}

TEST(PageLoad, ThePainterRefusesAViewportOutOfRange) {
    const TemporaryHome home;
    const auto log = home.path() / "log";
    for (const char* size : {"0 0", "nan 100", "100 inf", "1e9 100", "-5 100", "100 12abc"}) {
        // The size stands unquoted so that the shell splits it into two arguments, width and
        // height. The log is written anew on each run, so a message from an earlier size cannot
        // satisfy a later check.
        const auto command = fmt::format("'{}' '{}/terms.html' {} '{}' </dev/null >/dev/null 2>'{}'",
                                         (programFolder() / "kelpwick-page").string(), packagedOrigin, size,
                                         (assetFolder() / "web").string(), log.string());
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << size;
        EXPECT_THAT(readFile(log), testing::HasSubstr("is out of range")) << size;
    }
}

} // namespace
} // namespace kelp
