/*
 * Hosts a game without a window and plays it on a simulated clock, which moves on by one step's
 * length for each engine step. Input methods turn a point into screen coordinates, hand it to the
 * engine and step, so the game has reacted when they return. The game may quit during any step,
 * which empties host_; methods that need it throw DriverError from then on, and loops look at
 * host_ before they go on.
 */
#include "drive/driver.h"

#include "engine/core/error.h"
#include "engine/core/file_stream.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"
#include "platform/headless_graphics.h"

#include <algorithm>

namespace kelp {
namespace {

using Seconds = std::chrono::duration<double>;

std::int64_t framesIn(double seconds) {
    return std::llround(seconds * stepsPerSecond);
}

template <class Value>
Value median(std::vector<Value> values) {
    std::ranges::sort(values);
    // With an even count this is the upper of the two middle values: 3 for 4, 1, 3, 2. An empty
    // vector makes at throw.
    return values.at(values.size() / 2);
}

} // namespace

Driver::Driver(LocalTime start) : clock(start) {}

Driver::~Driver() {
    // The host goes first, while the ad mode is still the one it ran with. The mode is shared by
    // the whole process, so it is put back for the next Driver.
    host_.reset();
    adMode = AdMode::Normal;
}

void Driver::launch(const GameInstaller& install) {
    if (host_)
        throw DriverError("the game is running already");
    // Kept in a local until install has succeeded: if that throws, host_ stays empty and launch
    // can be called again. The seed grows with each launch, so a relaunch does not repeat the last
    // one's.
    auto host = std::make_unique<GameHost>(options.seed + launches_++);
    host->engine().setScreenSize(options.screenSize);
    host->engine().provide<GraphicsDevice>(std::make_shared<HeadlessGraphics>());
    install(host->engine());
    host_ = std::move(host);
    // A test may run an engine that has no scene at all.
    std::ignore = waitUntil([this] { return !host_ || !scene().empty(); }, 1);
}

void Driver::quit() {
    // Moving empties host_ before the host quits, so a second call finds nothing to do.
    if (const auto host = std::move(host_))
        host->quit();
}

void Driver::requireGame() const {
    if (!host_)
        throw DriverError("the game is not running");
}

GameHost& Driver::host() const {
    requireGame();
    return *host_;
}

void Driver::away(double seconds) {
    host().setFocus(false);
    host().setInBackground(true);
    // Time passes without a single step, so the game meets the whole absence at once when it comes
    // back.
    clock.advance(Seconds(seconds));
    host().setInBackground(false);
    host().setFocus(true);
}

void Driver::step(std::int64_t frames) {
    requireGame();
    // Once the game has quit, the remaining frames are dropped without an error.
    while (host_ && frames-- > 0) {
        clock.advance(Seconds(1.0 / stepsPerSecond));
        try {
            host_->engine().step();
        } catch (const FatalError&) {
            crash();
            throw;
        }
        if (host_->engine().isQuitRequested())
            quit();
    }
}

void Driver::wait(double seconds) {
    step(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    // The condition is tested before the first step and again after the last, so n frames allow n
    // + 1 tests. It is also called once more after the game has quit, so it must cope with that.
    for (std::int64_t left = framesIn(atMostSeconds); !condition(); --left) {
        if (left <= 0 || !host_)
            return false;
        step();
    }
    return true;
}

Vec2 Driver::toScreen(Vec2 point) const {
    requireGame();
    // Points are counted from the centre of the view, so (0, 0) is the middle of the screen
    // wherever the camera stands.
    return worldToScreen(screenView().center() + point);
}

void Driver::press(Vec2 point) {
    host().engine().input().press(toScreen(point));
    step();
}

void Driver::move(Vec2 point) {
    host().engine().input().move(toScreen(point));
    step();
}

void Driver::release() {
    host().engine().input().release();
    step();
}

void Driver::tap(Vec2 point) {
    host().engine().input().press(toScreen(point));
    step(2);
    // The press may have made the game quit, and then there is no input left to release.
    if (host_) {
        input().release();
        step(2);
    }
}

void Driver::wheel(Vec2 point, float notches) {
    host().engine().input().turnWheel(toScreen(point), notches);
    step();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    // At least one move, even for a drag of no length in time. The last one has the fraction 1 and
    // lands on the target: four frames go to 1/4, 1/2, 3/4 and 1 of the way.
    const std::int64_t frames = std::max<std::int64_t>(framesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * (float(frame) / float(frames)));
    release();
}

Vec2 Driver::pointOf(std::string_view name) const {
    requireGame();
    const screen::Aim aim = screen::aimAt(name);
    if (!aim.obstacle.empty())
        throw DriverError(aim.obstacle);
    return aim.point;
}

bool Driver::canTap(std::string_view name) const {
    requireGame();
    return screen::aimAt(name).obstacle.empty();
}

std::vector<screen::Target> Driver::targets() const {
    requireGame();
    return screen::targets();
}

std::vector<std::string> Driver::texts() const {
    requireGame();
    return screen::texts();
}

bool Driver::shows(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](const std::string& each) { return each.find(text) != each.npos; });
}

std::string Driver::scene() const {
    return host().engine().tree().activeScene();
}

Picture Driver::picture() {
    return host().engine().service<Renderer>().captureScreen();
}

void Driver::shot(const std::string& pngFile) {
    const auto png = picture().toPng();
    OutputFile out(pngFile);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Checked after flushing, since a write may sit in the buffer and fail only then.
    if (!out.flush())
        throw DriverError("cannot write " + pngFile);
}

Driver::Timing Driver::bench(int frames) {
    std::vector<double> steps, wholeFrames;
    std::vector<int> drawCalls;
    while (frames-- > 0) {
        const auto start = std::chrono::steady_clock::now();
        const auto milliseconds = [&] { return Seconds(std::chrono::steady_clock::now() - start).count() * 1000; };
        step();
        // Both times count from the same start, so the whole frame includes its step.
        steps.push_back(milliseconds());
        Renderer& renderer = host().engine().service<Renderer>();
        renderer.drawScreen();
        // Comes before the clock is read, so that its time counts towards the frame.
        renderer.finish();
        wholeFrames.push_back(milliseconds());
        drawCalls.push_back(renderer.drawCalls());
    }
    // Each median is taken by itself, so the three may come from different frames. For a single
    // frame they are its exact values.
    return {median(steps), median(wholeFrames), median(drawCalls)};
}

} // namespace kelp
