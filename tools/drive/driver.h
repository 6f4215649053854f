#pragma once

#include "drive/screen_reader.h"
#include "engine/assets/picture.h"
#include "platform/ad_mode.h"
#include "platform/clock.h"
#include "platform/game_host.h"
#include "platform/opener.h"

#include <stdexcept>

namespace kelp {

// The driver was asked for something that cannot be done, such as a tap on a hidden button.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays a game without a window, on a simulated clock, through the real input path. It draws only when it is asked for
// a picture, and opens no browser. The clock outlasts a quit, so a game can be launched again "later".
class Driver {
public:
    struct Options {
        std::uint64_t seed = 1;
        Vec2 screenSize{640.0f, 1120.0f};
    };

    struct Timing {
        double stepMilliseconds;
        // Of a step and its picture together.
        double frameMilliseconds;
        int drawCalls;
    };

    explicit Driver(LocalTime start);
    ~Driver();

    // Read at each launch.
    Options options;
    SimulatedClock clock;
    OpenedAddresses opened;

    // ---- Life. A FatalError, here or in any step, ends the game and is passed on.

    // Runs until the first scene is up.
    void launch(const GameInstaller& install);
    // As a closed window does. Does nothing if the game is not running.
    void quit();
    // Ends the game without letting it save.
    void crash() { host_.reset(); }
    // False also once the game has quit by itself.
    bool isRunning() const { return host_ != nullptr; }
    // For single notices of focus and background.
    GameHost& host() const;
    // Goes to the background, moves the clock and returns.
    void away(double seconds);

    // ---- Time. Waiting ends early if the game quits by itself.

    void step(std::int64_t frames = 1);
    void wait(double seconds);
    // Steps until the condition holds; false if it still does not after that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double atMostSeconds = 30);

    // ---- Touches, in stage units from the screen's centre. Each takes a frame; a tap takes a few.

    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    void tap(Vec2 point);
    // Turns the mouse wheel over the point: positive notches away from the player. Takes a frame.
    void wheel(Vec2 point, float notches);
    // Presses, moves evenly and releases.
    void drag(Vec2 from, Vec2 to, double seconds = 0.25);
    // Where tapOn() would touch. Both throw if the node is missing, hidden or covered; see screen::aimAt().
    Vec2 pointOf(std::string_view name) const;
    void tapOn(std::string_view name) { tap(pointOf(name)); }
    bool canTap(std::string_view name) const;

    // ---- Looking

    std::vector<screen::Target> targets() const;
    std::vector<std::string> texts() const;
    // Whether one of texts() contains this.
    bool shows(std::string_view text) const;
    std::string scene() const;
    Picture picture();
    void shot(const std::string& pngFile);
    // Steps and draws that many frames, and gives the medians.
    Timing bench(int frames);

private:
    void requireGame() const;
    Vec2 toScreen(Vec2 point) const;

    std::unique_ptr<GameHost> host_;
    std::uint64_t launches_ = 0;
};

} // namespace kelp
