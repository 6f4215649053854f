/*
 * Puts web pages into a running game, as the full-screen page over the title and as the wall
 * behind JishaButton, and checks when they show, open links or fail. serve() starts a loopback
 * server and writes its address to the settings, and the tests that use it do so before
 * openTitle() or openWall() starts the game. The test without serve() gets the packaged pages.
 */
#include "ads/web_pages.h"
#include "platform/folders.h"
#include "platform/web/web_view.h"
#include "support/floor_test.h"
#include "support/loopback_server.h"

namespace kelp {
namespace {

const std::string wallPath = "/wall_android.html";
const std::string startPath = "/ad_start_android.html?app_id=kelw";

// Rows of 100 units: a link for the browser, two that are not, and a red one.
const std::string linkPage = R"(<link rel="stylesheet" href="rows.css"><body style="margin: 0">
    <a href="more?x=1">More</a><a href="file:///etc/passwd">File</a><a href="mailto:a@b.example">Mail</a>
    <div style="height: 100px; background: #FF0000"></div>)";
const LoopbackServer::Page rowStyles{200, "a { display: block; height: 100px }"};

class WebPages : public FloorTest {
protected:
    void serve(std::map<std::string, LoopbackServer::Page> pages) {
        server.emplace(std::move(pages));
        writeFile(configFolder() / "settings.toml", "[ads]\nweb_host = \"" + server->url("") + "\"\n");
    }
    void openTitle() {
        writeSave(SaveKind::Middle);
        launch();
        ASSERT_TRUE(waitUntil([] { return AdManager::Instance()._is_disp_jishaZengamen(); }));
    }
    void openWall() {
        startOnFloor(SaveKind::Middle);
        tapOn("JishaButton");
    }
    // Returns false on a timeout instead of failing, so a test can also assert that a status has
    // not been reached yet.
    bool reaches(WebViewStatus wanted, double atMostSeconds = 4) {
        return waitUntil([&] { return the<JishaWall>().status == wanted; }, atMostSeconds);
    }
    bool isPageShown() const { return the<PageFrame>().Window->isVisible(); }
    Node& content() const { return *the<WebView>().content; }
    // The middle of a row: row 0 lies 50 units below the top of the content and row 3 lies 350
    // below. Going through the content node keeps the point right after scrolling or resizing.
    Vec2 row(int index) const { return content().toWorld({0, -50 - 100.0f * static_cast<float>(index)}); }

    std::optional<LoopbackServer> server;
};

TEST_F(WebPages, ThePackagedPagesShowAndTheWallScrollsAndKeepsItsPlace) {
    openTitle();
    wait(6);
    EXPECT_TRUE(isPageShown());
    EXPECT_FALSE(canTap("StartButton"));
    tapThroughTitle();

    tapOn("JishaButton");
    ASSERT_TRUE(reaches(WebViewStatus::VIEWING));
    drag({0, -300}, {0, 0});
    // The page has to come to rest first, as the position read next is compared exactly after the
    // wall is reopened.
    wait(2);
    const float scrolled = content().y();
    EXPECT_GT(scrolled, 250);
    tapOn("JishaWall/CloseButton");
    tapOn("JishaButton");
    wait(0.5);
    EXPECT_TRUE(isPageShown());
    EXPECT_EQ(content().y(), scrolled);
}

TEST_F(WebPages, FetchedPagesAreDrawnAndOnlyTheTappedWebLinkOpens) {
    serve({{startPath, {200, linkPage}}, {wallPath, {200, linkPage}}, {"/rows.css", rowStyles}});
    const auto tryLinks = [&] {
        ASSERT_TRUE(waitUntil([&] { return isPageShown(); }, 4));
        opened.list.clear();
        // A drag that starts on the web link must not count as a tap. The single address expected
        // below covers this too, along with the file, mail and red rows.
        drag(row(0), row(0) + Vec2{0, 30});
        for (int index : {0, 1, 2, 3})
            tap(row(index));
        EXPECT_EQ(opened.list, std::vector{server->url("/more?x=1")});
        wait(0.3);
        EXPECT_EQ(picture().at(320, 560 + static_cast<int>(row(3).y)), (Pixel{255, 0, 0, 255}));
    };
    openTitle();
    tryLinks();
    tapThroughTitle();
    tapOn("JishaButton");
    tryLinks();

    opened.failsToOpen = true;
    for (int index : {0, 1, 2, 3})
        tap(row(index));
    EXPECT_TRUE(waitForText("The page could not be opened. It is at", 1));
    EXPECT_TRUE(shows(server->url("/more?x=1")));
}

TEST_F(WebPages, APageFollowsTheWindowAndItsLinksStayUnderTheFinger) {
    serve({{startPath, {200, linkPage}}, {"/rows.css", rowStyles}});
    openTitle();
    ASSERT_TRUE(waitUntil([&] { return isPageShown(); }, 4));
    // A 320 by 720 screen is 640 by 1440 units, of which the page takes 1240; its top is then
    // expected at 1240 / 2 + 50 = 670.
    for (const auto& [screen, height] : {std::pair{Vec2{320, 720}, 1240}, {Vec2{900, 700}, 920}}) {
        host().engine().setScreenSize(screen);
        wait(0.3);
        EXPECT_NEAR(the<WebView>().node().size().y, height, 1);
        EXPECT_NEAR(content().worldPosition().y, height / 2 + 50, 1);
        opened.list.clear();
        tap(row(0));
        EXPECT_EQ(opened.list.size(), 1u);
        EXPECT_TRUE(canTap("JishaZengamen/CloseButton"));
    }
}

TEST_F(WebPages, AnErrorClosesTheFullScreenPageAndLeavesTheWallEmpty) {
    serve({{startPath, {404, "Gone"}}, {wallPath, {404, "Gone"}}});
    openTitle();
    EXPECT_TRUE(waitUntil([&] { return canTap("StartButton"); }, 4));
    tapThroughTitle();
    tapOn("JishaButton");
    EXPECT_TRUE(reaches(WebViewStatus::FAILED));
    EXPECT_FALSE(isPageShown());
    tapOn("JishaWall/CloseButton");
    EXPECT_TRUE(canTap("JishaButton"));
}

// The two waits bracket the limit: the title still loads at 4.8 seconds and is free by 5.2, and
// the wall fails between 4.7 and 5.2.
TEST_F(WebPages, ASilentHostGetsFiveSeconds) {
    serve({});
    openTitle();
    wait(4.8);
    EXPECT_TRUE(shows("Now loading"));
    wait(0.4);
    EXPECT_TRUE(canTap("StartButton"));

    tapThroughTitle();
    tapOn("JishaButton");
    EXPECT_FALSE(reaches(WebViewStatus::FAILED, 4.7));
    EXPECT_TRUE(reaches(WebViewStatus::FAILED, 0.5));
    EXPECT_FALSE(isPageShown());
    EXPECT_TRUE(canTap("JishaWall/CloseButton"));
}

TEST_F(WebPages, AWallThatWaitsTooLongForItsStylesIsStillShown) {
    // The wall links to rows.css, which is not among the served pages, so its text arrives but its
    // styles do not.
    serve({{startPath, {404, ""}}, {wallPath, {200, linkPage}}});
    openWall();
    wait(4.5);
    EXPECT_FALSE(isPageShown());
    EXPECT_TRUE(reaches(WebViewStatus::VIEWING));
}

} // namespace
} // namespace kelp
