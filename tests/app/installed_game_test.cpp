#include "platform/folders.h"
#include "support/floor_test.h"
#include "support/virtual_display.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <thread>

namespace kelp {
namespace {

namespace fs = std::filesystem;

// Installs the game and plays that copy from outside, in a real window, knowing only what the screen shows.
class InstalledGameTest : public FloorTest {
protected:
    struct Button {
        Vec2 at;
        int rgb;
    };
    static constexpr int yellow = 0xFFD93B;
    static constexpr int coral = 0xFF8A65;

    void resizeWindow(Vec2 size) {
        window = size;
        display.onWindow(fmt::format("windowmove 0 0 windowsize {} {}", size.x, size.y));
    }

    // For a window that is no taller than the stage.
    Vec2 pixelOf(const Button& button) const { return window / 2 + button.at * Vec2{1, -1} * (window.y / 1120); }

    bool sees(const Button& button) const {
        return display.count(button.rgb, Rect::centered(pixelOf(button), {40, 20})) > 40;
    }

    void click(const Button& button) const {
        display.onWindow(fmt::format("mousemove {:.0f} {:.0f} click 1", pixelOf(button).x, pixelOf(button).y));
    }

    // Pops ignore clicks while they move, so the action is repeated until it has its effect.
    static bool repeatUntil(const std::function<bool()>& isDone, const std::function<void()>& action = [] {}) {
        for (int tries = 0; tries < 240; ++tries) {
            if (isDone())
                return true;
            action();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return false;
    }

    VirtualDisplay display{home.path()};
    Vec2 window;
};

TEST_F(InstalledGameTest, TakesClicksThroughToTheFloorAndSavesWhenTerminated) {
    const fs::path prefix = home.path() / "usr", build = programFolder().parent_path();
    const auto install = fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", build.string(), prefix.string());
    // An install also writes what it installed, and the menu entry it made, into the build folder. There they describe
    // the player's own install, if any, so they are put back as they were.
    const fs::path manifest = build / "install_manifest.txt", entry = build / "install/kelpwick.desktop";
    const bool wasInstalled = fs::exists(manifest);
    const std::string manifestBefore = readFile(manifest), entryBefore = readFile(entry);
    const int installed = std::system(install.c_str());
    if (wasInstalled) {
        writeFile(manifest, manifestBefore);
        writeFile(entry, entryBefore);
    } else {
        fs::remove(manifest);
        fs::remove_all(entry.parent_path());
    }
    ASSERT_EQ(installed, 0);
    // Installed to ~/.local, share/kelpwick would be the player's data folder, which removing the game must not touch.
    EXPECT_TRUE(fs::exists(prefix / "share/games/kelpwick/packs/resources"));
    EXPECT_FALSE(fs::exists(prefix / "share/kelpwick"));
    // The menu starts this copy even when its bin/ is not on the PATH.
    EXPECT_THAT(readFile(prefix / "share/applications/kelpwick.desktop"),
                testing::HasSubstr(fmt::format("\nExec=\"{}\"\n", (prefix / "bin/kelpwick").string())));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/kelpwick.svg"));

    // A rehearsal in the driver tells where the buttons are.
    const auto beforeConsent = [](MyData& save) {
        save.consentDialogFlg = 0;
        save.money = 1e5;
    };
    writeSave(SaveKind::PastOpening, beforeConsent);
    launch();
    waitUntilSettled();
    wait(1);
    const Button agree{pointOf("AgreeButton"), yellow};
    tapWhenReady("AgreeButton");
    wait(1);
    const Button start{pointOf("StartButton"), yellow};
    tapOn("StartButton");
    waitUntilSettled();
    const Button levelUp{pointOf("LevelUpButton"), yellow};
    const Button manage{pointOf("ListButton"), coral};
    quit();
    // Saved just now, so that neither idle earnings nor a login bonus come between.
    // The time zone keeps the test away from midnight.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()).time_since_epoch();
    const std::chrono::hours offset = std::chrono::hours(12) - std::chrono::floor<std::chrono::hours>(now) % 24;
    writeSave(SaveKind::PastOpening, beforeConsent, LocalTime(now + offset));

    ChildProcess game({"env", "-C", "/", fmt::format("TZ=NOON{}", -offset.count()), "SDL_VIDEODRIVER=x11",
                       "SDL_AUDIODRIVER=dummy", prefix / "bin/kelpwick"});
    ASSERT_TRUE(repeatUntil([&] { return display.count(yellow) > 500; }));
    resizeWindow({320, 560});
    ASSERT_TRUE(repeatUntil([&] { return sees(agree); }));
    ASSERT_TRUE(repeatUntil([&] { return sees(start); }, [&] { click(agree); }));
    ASSERT_TRUE(repeatUntil([&] { return !sees(start) || sees(manage); }, [&] { click(start); }));
    ASSERT_TRUE(repeatUntil([&] { return sees(manage); }));

    resizeWindow({600, 480});
    ASSERT_TRUE(repeatUntil([&] { return sees(manage); }));

    const fs::path save = dataFolder() / "save.db";
    const std::string beforeMinimising = readFile(save);
    display.onWindow("windowunmap");
    ASSERT_TRUE(repeatUntil([&] { return readFile(save) != beforeMinimising; }));
    display.onWindow("windowmap");
    ASSERT_TRUE(repeatUntil([&] { return sees(manage); }));

    // Buying a level does not save. The management window that follows shows that the click has been dealt with.
    click(levelUp);
    click(manage);
    ASSERT_TRUE(repeatUntil([&] { return !sees(manage); }));
    EXPECT_EQ(game.terminate(), 0);

    launch();
    wait(1);
    EXPECT_EQ(status().getConsetDialogFlg(), 1);
    EXPECT_GT(status().getCharSteps(1), 1);
}

} // namespace
} // namespace kelp
