#include "engine/scene/scene_tree.h"
#include "platform/desktop.h"
#include "support/probe.h"
#include "support/temporary_home.h"

#include <csignal>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace kelp {
namespace {

using namespace testing;

// An X server of the test's own, whose screen can be read from a file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder) : screenFile(folder / "Xvfb_screen0") {
        int ends[2];
        if (pipe(ends) != 0 || (server = fork()) < 0)
            throw std::runtime_error("cannot start Xvfb");
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ends[1], STDOUT_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-fbdir",
                   folder.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), 1);
    }

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    // Roughly how many pixels have the colour.
    int count(int rgb) const {
        const std::string screen = readFile(screenFile);
        const std::string pixel{char(rgb), char(rgb >> 8), char(rgb >> 16)};
        int found = 0;
        for (auto at = screen.find(pixel); at != screen.npos; at = screen.find(pixel, at + 4))
            ++found;
        return found;
    }

private:
    std::filesystem::path screenFile;
    pid_t server = 0;
};

// `delay` puts the command in the background, for when the game will not be running to give it.
void onWindow(const std::string& action, double delay = 0) {
    const auto command =
        fmt::format("sleep {} && xdotool search --name '^Kelpwick$' {} {}", delay, action, delay > 0 ? "&" : "");
    EXPECT_EQ(std::system(command.c_str()), 0) << action;
}

// The window is real and the sound device is missing. The script runs inside the game and then ends it as `kill` does.
class DesktopTest : public Test {
protected:
    static constexpr int water = 0x2040C0;

    int play(Task script) {
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_AUDIODRIVER", "absent", 1);
        return runOnDesktop([&](Engine& engine) {
            Node& room = engine.tree().root().addChild("Room");
            room.add<Camera>().background = Color::hex(water);
            room.addChild("UpperLeft", {-160, 280}, {100, 100}).add<HitArea>();
            auto& probe = room.add<Probe>(notes);
            probe.start(std::move(script));
            probe.start(giveUp());
        });
    }

    Task giveUp() {
        co_await until([] { return gameSeconds() > 60; });
        ADD_FAILURE() << "the script did not end";
        engine().requestQuit();
    }

    Task clickResizeAndMinimise() {
        co_await until([this] { return frameCount() % 10 == 9 && display.count(water) > 150'000; });
        onWindow("windowsize 1 1");
        co_await until([] { return engine().screenSize() == Vec2{1, 1}; });
        onWindow("windowmove 0 0 windowsize 400 400");
        co_await until([] { return engine().screenSize() == Vec2{400, 400}; });
        onWindow("mousemove 143 100 click 3 click 1");
        co_await until([this] { return notes.size() >= 2; });
        onWindow("windowunmap");
        onWindow("windowmap", 1);
        co_await until([this] { return notes.size() >= 4; });
        std::raise(SIGTERM);
    }

    Task fallAsleep() {
        co_await nextFrame();
        std::this_thread::sleep_for(std::chrono::seconds(11));
        co_await until([this] { return !notes.empty(); });
        EXPECT_LT(gameSeconds(), 9);
        std::raise(SIGTERM);
    }

    TemporaryHome home;
    VirtualDisplay display{home.path()};
    Probe::Notes notes;
};

TEST_F(DesktopTest, TheWindowDrawsTakesAClickAndSleepsWhileMinimised) {
    EXPECT_EQ(play(clickResizeAndMinimise()), 0);
    EXPECT_THAT(notes, ElementsAre("press UpperLeft", "release UpperLeft", "away", StartsWith("back"), "quit"));
}

TEST_F(DesktopTest, ALongGapIsATripToTheBackgroundThatBeganAtTheLastFrame) {
    EXPECT_EQ(play(fallAsleep()), 0);
    EXPECT_THAT(notes, ElementsAre("away", MatchesRegex("back 1[1-9]"), "quit"));
}

} // namespace
} // namespace kelp
