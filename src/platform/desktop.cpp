#include "platform/desktop.h"

#include "engine/assets/sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/memory_use.h"
#include "platform/step_pacer.h"
#include "platform/window.h"

#include <SDL.h>
#include <csignal>
#include <ctime>
#include <new>
#include <random>

namespace kelp {
namespace {

// A longer gap between two frames is the machine sleeping, not the game being slow.
constexpr double longestFrameSeconds = 10;
// A signal does not always end a wait for events, so the wait is kept short.
constexpr int backgroundWaitMilliseconds = 250;

// Unlike the steady clock, this one runs on while the machine sleeps.
double secondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

volatile std::sig_atomic_t isHungUp = 0;

// SDL turns SIGINT and SIGTERM into a request to quit, which saves. SIGHUP, which comes when the terminal that started
// the game is closed, is one too, unless it was ignored when the game started (as nohup does), which SDL respects for
// the other two as well.
class HangUpAsQuit {
public:
    HangUpAsQuit() {
        isHungUp = 0;
        sigaction(SIGHUP, nullptr, &previous);
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN)
            return;
        struct sigaction action{};
        action.sa_handler = [](int) { isHungUp = 1; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGHUP, &action, nullptr);
        isInstalled = true;
    }
    HangUpAsQuit(const HangUpAsQuit&) = delete;
    HangUpAsQuit& operator=(const HangUpAsQuit&) = delete;
    ~HangUpAsQuit() {
        if (isInstalled)
            sigaction(SIGHUP, &previous, nullptr);
    }

private:
    struct sigaction previous{};
    bool isInstalled = false;
};

struct DesktopGraphics : GraphicsDevice {
    void makeCurrent() override {}

    Window window = Window::onDesktop();
};

class DesktopLoop {
public:
    explicit DesktopLoop(const GameInstaller& install) : host(std::random_device()()), window(openWindow()) {
        fitScreen();
        if (!audio().openDevice())
            logWarning("There is no sound device, so the game is silent.");
        install(host.engine());
        if (const Sprite icon = Sprite::find("app_icon"))
            window.setIcon(icon.toPicture());
    }

    void run() {
        markFrame();
        while (!host.engine().isQuitRequested()) {
            const double seconds = secondsSinceLastFrame();
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            if (isHungUp)
                host.engine().requestQuit();
            if (host.isInBackground())
                SDL_WaitEventTimeout(nullptr, backgroundWaitMilliseconds);
            else if (const int steps = pacer.stepsFor(seconds))
                runFrame(steps);
            else
                SDL_Delay(Uint32(pacer.secondsUntilNextStep() * 1000));
        }
        host.quit();
    }

private:
    // The engine owns the window, so that it closes only after everything that draws has gone.
    Window& openWindow() {
        const auto graphics = std::make_shared<DesktopGraphics>();
        host.engine().provide<GraphicsDevice>(graphics);
        return graphics->window;
    }

    // False while there is nothing to draw on.
    bool fitScreen() {
        const Window::Size size = window.pixelSize();
        if (size.width <= 0 || size.height <= 0)
            return false;
        host.engine().setScreenSize({float(size.width), float(size.height)});
        return true;
    }

    void markFrame() {
        lastFrameSeconds = secondsSinceBoot();
        lastFrameTime = localNow();
    }

    // Time away does not count; the game hears of it as a trip to the background.
    double secondsSinceLastFrame() {
        const double previousSeconds = lastFrameSeconds;
        const LocalTime previousTime = lastFrameTime;
        markFrame();
        if (host.isInBackground())
            return 0;
        if (lastFrameSeconds - previousSeconds <= longestFrameSeconds)
            return lastFrameSeconds - previousSeconds;
        {
            const SimulatedClock whenTheSleepBegan(previousTime);
            host.setInBackground(true);
        }
        host.setInBackground(false);
        return 0;
    }

    void runFrame(int steps) {
        input().spreadOver(steps);
        const bool canDraw = fitScreen();
        while (steps-- > 0 && !host.engine().isQuitRequested())
            host.engine().step();
        if (canDraw) {
            host.engine().service<Renderer>().drawScreen();
            window.present();
        }
    }

    Vec2 toScreen(int x, int y) {
        const Vec2 pixel = Vec2{float(x), float(y)} * window.pixelsPerPoint();
        return {pixel.x, host.engine().screenSize().y - pixel.y};
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: host.engine().requestQuit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEMOTION: input().move(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input().press(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input().release();
            break;
        case SDL_MOUSEWHEEL: {
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            if (event.wheel.preciseY != 0.0f)
                input().turnWheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), sign * event.wheel.preciseY);
            break;
        }
        default: break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: host.setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: host.setInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: host.setFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: host.setFocus(true); break;
        default: break;
        }
    }

    // First, so that a hang-up while the game loads is not lost.
    HangUpAsQuit hangUp;
    GameHost host;
    Window& window;
    StepPacer pacer;
    double lastFrameSeconds = 0;
    LocalTime lastFrameTime;
};

} // namespace

int runOnDesktop(const GameInstaller& install) {
    returnLargeBlocksWhenFreed();
    try {
        DesktopLoop(install).run();
        return 0;
    } catch (const FatalError& error) {
        reportFatalError(error.what());
    } catch (const std::bad_alloc&) {
        reportFatalError("Kelpwick has run out of memory; close other programs and start it again.");
    } catch (const std::exception& error) {
        reportFatalError(fmt::format("Kelpwick has stopped because of an error ({}).", error.what()));
    }
    return 1;
}

} // namespace kelp
