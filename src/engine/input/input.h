#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace kelp {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    // In screen pixels, from the lower-left corner.
    Vec2 position;
    // Since the frame before.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// Turns of the mouse wheel. They are no touch: nothing is pressed or released by them.
struct WheelTurn {
    // Of the pointer, in screen pixels from the lower-left corner.
    Vec2 position;
    // Positive away from the player, which shows what lies above. A touchpad gives fractions.
    float notches = 0.0f;
};

// The fingers on the screen, as of this frame. The window or the driver feeds it at any time; each frame takes at most
// one press or release of a finger from that queue, so the quickest tap still begins and ends on different frames.
class Input {
public:
    // Oldest first. The mouse is finger 0; only tests have a second.
    std::vector<Touch> touches() const;
    std::optional<Touch> firstTouch() const;
    // Where the first finger is or last was, in screen pixels.
    Vec2 pointer() const { return pointer_; }
    bool wasPressed() const;
    bool wasReleased() const;
    // What the wheel turned since the frame before, all at the last place it turned.
    std::optional<WheelTurn> wheel() const { return wheel_; }

    void press(Vec2 position, int finger = 0);
    // Ignored unless that finger is down.
    void move(Vec2 position, int finger = 0);
    void release(int finger = 0);
    void turnWheel(Vec2 position, float notches);
    // Ends every touch, as when the game goes to the background.
    void cancel();
    // Deals what is queued out over that many frames. When a slow machine runs several to a picture, a moving finger
    // would otherwise seem to rest on all but the first, and no fling would glide.
    void spreadOver(int frames) { framesToShare_ = frames > 1 ? frames : 1; }

private:
    friend class Engine;

    struct Report {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct Finger {
        int id;
        Touch touch;
    };

    void advance();
    // False if the report has to wait for the next frame.
    bool apply(const Report& report);

    std::vector<Report> queue_;
    std::optional<WheelTurn> queuedWheel_;
    std::optional<WheelTurn> wheel_;
    std::vector<Finger> fingers_;
    Vec2 pointer_;
    int framesToShare_ = 1;
};

Input& input();

} // namespace kelp
