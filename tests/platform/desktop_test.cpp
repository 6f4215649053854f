/*
 * Runs the game in a real window on a virtual display and checks how it takes input, resizing,
 * minimising, long gaps and signals. Each test hands play() a coroutine that runs inside the game,
 * waits for conditions frame by frame and ends the game with a signal. Meanwhile a probe writes
 * down what the game was told, and the test compares these notes in order once play() has
 * returned.
 */
#include "engine/scene/scene_tree.h"
#include "platform/desktop.h"
#include "support/probe.h"
#include "support/temporary_home.h"
#include "support/virtual_display.h"

#include <csignal>
#include <gmock/gmock.h>
#include <thread>

namespace kelp {
namespace {

using namespace testing;

// The window is real and the sound device is missing. The script runs inside the game and then ends it as `kill` does.
class DesktopTest : public Test {
protected:
    static constexpr int water = 0x2040C0;

    int play(Task script) {
        // SDL must choose the real video driver here, even if the environment names another.
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_AUDIODRIVER", "absent", 1);
        return runOnDesktop([&](Engine& engine) {
            Node& room = engine.tree().root().addChild("Room");
            room.add<Camera>().background = Color::hex(water);
            room.addChild("UpperLeft", {-160, 280}, {100, 100}).add<HitArea>();
            auto& probe = room.add<Probe>(notes);
            probe.start(std::move(script));
            // Runs beside the script, so that a condition that never comes true ends in a failure
            // and not in a hang.
            probe.start(giveUp());
        });
    }

    Task giveUp() {
        co_await until([] { return gameSeconds() > 60; });
        ADD_FAILURE() << "the script did not end";
        engine().requestQuit();
    }

    Task clickResizeAndMinimise() {
        // The cheap test comes first, so the display's pixels are counted only in one frame of
        // ten.
        co_await until([this] { return frameCount() % 10 == 9 && display.count(water) > 150'000; });
        // The smallest window there can be, which the game has to survive.
        display.onWindow("windowsize 1 1");
        co_await until([] { return engine().screenSize() == Vec2{1, 1}; });
        display.onWindow("windowmove 0 0 windowsize 400 400");
        co_await until([] { return engine().screenSize() == Vec2{400, 400}; });
        // A window 400 high shows 1120 units, so UpperLeft is centred at 200 - 160 * 400 / 1120 =
        // 143 across and 200 - 280 * 400 / 1120 = 100 down. Button 3 is the right one, which
        // leaves no note, and 4 is the wheel.
        display.onWindow("mousemove 143 100 click 3 click 4 click 1");
        co_await until([this] { return notes.size() >= 3; });
        display.onWindow("windowunmap");
        display.onWindow("windowmap", 1);
        co_await until([this] { return notes.size() >= 5; });
        std::raise(SIGTERM);
    }

    Task fallAsleep() {
        co_await nextFrame();
        // Blocks the game's own thread, so no frame is drawn for 11 seconds.
        std::this_thread::sleep_for(std::chrono::seconds(11));
        co_await until([this] { return !notes.empty(); });
        // The gap must not count as time played.
        EXPECT_LT(gameSeconds(), 9);
        std::raise(SIGTERM);
    }

    static Task hangUp() {
        co_await until([] { return frameCount() > 2; });
        std::raise(SIGHUP);
    }

    Task hangUpThenTerminate() {
        co_await until([] { return frameCount() > 2; });
        std::raise(SIGHUP);
        const std::int64_t hungUpAt = frameCount();
        // Five more frames show that the signal did not end the game.
        co_await until([hungUpAt] { return frameCount() > hungUpAt + 5; });
        notes.emplace_back("still playing");
        std::raise(SIGTERM);
    }

    TemporaryHome home;
    // Needs the path of home, which therefore has to be declared first.
    VirtualDisplay display{home.path()};
    Probe::Notes notes;
};

// The wheel turns away from the player, and presses nothing.
TEST_F(DesktopTest, TheWindowDrawsTakesAClickAndSleepsWhileMinimised) {
    EXPECT_EQ(play(clickResizeAndMinimise()), 0);
    EXPECT_THAT(notes, ElementsAre("wheel 1 UpperLeft", "press UpperLeft", "release UpperLeft", "away",
                                   StartsWith("back"), "quit"));
}

TEST_F(DesktopTest, ALongGapIsATripToTheBackgroundThatBeganAtTheLastFrame) {
    EXPECT_EQ(play(fallAsleep()), 0);
    // Any gap from 11 to 19 seconds will do, as a busy machine may add to the sleep.
    EXPECT_THAT(notes, ElementsAre("away", MatchesRegex("back 1[1-9]"), "quit"));
}

// As when the terminal that started the game is closed.
TEST_F(DesktopTest, AHangUpQuitsAsTerminatingDoes) {
    EXPECT_EQ(play(hangUp()), 0);
    EXPECT_THAT(notes, ElementsAre("quit"));
}

// As under nohup: the hang-up is ignored before the game starts, and stays ignored after it ends.
TEST_F(DesktopTest, AnIgnoredHangUpStaysIgnored) {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before{};
    sigaction(SIGHUP, &ignore, &before);
    EXPECT_EQ(play(hangUpThenTerminate()), 0);
    struct sigaction after{};
    // Puts the earlier handling back and, in the same call, fetches what the game left behind.
    sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    EXPECT_THAT(notes, ElementsAre("still playing", "quit"));
}

} // namespace
} // namespace kelp
