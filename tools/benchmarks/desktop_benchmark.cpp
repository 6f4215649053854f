/*
 * Measures launch time, memory and idle cost by playing the game in a second process. The scenario
 * runs its own executable again in a virtual display, where runDesktopProbe installs the game with
 * a Probe in it. Four numbers come back through the pipe: the start time from the shell, then the
 * first picture, the peak memory and the processor share from Probe. They are told apart by order
 * alone, so the prints must match the fscanf, and nothing else may be printed before them.
 */
#include "benchmarks/desktop_benchmark.h"

#include "app/game.h"
#include "benchmarks/floor_game.h"
#include "engine/common.h"
#include "engine/render/renderer.h"
#include "frame/scene_controller.h"
#include "platform/desktop.h"

#include <SDL.h>
#include <fstream>
#include <thread>

namespace kelp {
namespace {

// VmHWM is the largest resident size so far, in kilobytes. If the entry is not found, the result
// is 0.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void pushEvent(SDL_Event event) {
    SDL_PushEvent(&event);
}

class Probe : public Component {
    void onWake() override {
        // play goes on after the change to Stage1, so its node must outlive the first scene.
        node().keepAcrossScenes();
        start(play());
    }

    Task play() {
        co_await until([] { return SceneController::Instance().currentScene() && engine().findService<Renderer>(); });
        // The first scene is bare; the picture that counts is the title's.
        co_await until([] { return engine().service<Renderer>().drawCalls() > 1; });
        fmt::print("{}\n", wallMilliseconds());

        co_await seconds(3);
        SceneController::Instance().toScene("Stage1");
        co_await seconds(3);
        constexpr int frames = 600;
        // The position runs from 0 to 599/600 in equal steps, one for each frame.
        for (int frame = 0; frame < frames; ++frame) {
            scrollFloorTo(float(frame) / frames);
            co_await nextFrame();
        }
        fmt::print("{}\n", peakMegabytes());

        pushEvent({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        // The measuring sleeps on a thread of its own, so it does not depend on the loop still
        // giving frames to a minimised window.
        watcher_ = std::jthread(watchWhileMinimised);
    }

    static void watchWhileMinimised() {
        using namespace std::chrono_literals;
        // The first second lets the work of minimising die down. After that, 40 ms of processor
        // time in 4000 ms print as 1 percent of one core.
        std::this_thread::sleep_for(1s);
        const double cpu = cpuMilliseconds(), wall = wallMilliseconds();
        std::this_thread::sleep_for(4s);
        fmt::print("{}\n", 100 * (cpuMilliseconds() - cpu) / (wallMilliseconds() - wall));
        pushEvent({.type = SDL_QUIT});
    }

    // Its destructor joins the thread, so the component cannot go while the measuring still runs.
    std::jthread watcher_;
};

const Scenario desktop("desktop", [](const std::string& name) {
    const ScratchFolder folder;
    storeSave(busiestSave(localNow()));
    // A display of its own, on which the window opens at 640 x 1120. The clock starts once that is up. SIGPIPE, which
    // the bench ignores, gets its default back before the shell, which cannot take back a signal ignored at its start.
    const std::string command = fmt::format(
        "env --default-signal=PIPE xvfb-run -a -s '-screen 0 1280x1218x24' sh -c 'date +%s%3N; SDL_VIDEODRIVER=x11 "
        "SDL_AUDIODRIVER=dummy exec timeout 90 /proc/{}/exe {}'",
        getpid(), desktopProbeOption);
    // Destroyed before folder, and pclose waits for the child, so the game has ended by the time
    // the folder object goes.
    const std::unique_ptr<FILE, int (*)(FILE*)> probe(popen(command.c_str(), "r"), pclose);
    double launch = 0, firstPicture = 0, megabytes = 0, percent = 0;
    // A game that fails or runs into the timeout leaves fewer than four numbers.
    require(probe && std::fscanf(probe.get(), "%lf %lf %lf %lf", &launch, &firstPicture, &megabytes, &percent) == 4,
            "the game did not play to the end");
    // Both times count milliseconds since the epoch, so stamps from two processes can be
    // subtracted.
    report(name + ": launch", budget::firstPicture, firstPicture - launch);
    report(name + ": the complete floor", budget::memory, megabytes);
    report(name + ": the complete floor", budget::minimised, percent);
});

} // namespace

int runDesktopProbe() {
    return runOnDesktop([](Engine& game) {
        installGame(game);
        game.tree().root().addChild("Probe").add<Probe>();
    });
}

} // namespace kelp
