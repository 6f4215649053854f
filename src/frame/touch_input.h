#pragma once

#include "engine/tasks/event.h"
#include "frame/singleton.h"

namespace kelp {

enum class TouchState { None, Started, Moved, Ended };

// In screen pixels, from the lower-left corner. Changed in place on every frame.
struct TouchInfo {
    Vec2 screenPoint;
    Vec2 deltaScreenPoint;

    // As fractions of the screen.
    Vec2 ViewportPoint() const;
    Vec2 DeltaViewportPoint() const;
};

// Watches the first finger and ignores any others. The click manager listens to it.
class TouchInput : public Singleton<TouchInput> {
public:
    Event<const TouchInfo&> Started;
    // Also on every frame on which the finger rests.
    Event<const TouchInfo&> Moved;
    Event<const TouchInfo&> Ended;

    static TouchState State();
    static Vec2 Position();

protected:
    void onStep() override;

private:
    TouchInfo _info;
};

} // namespace kelp
