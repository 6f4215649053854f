/*
 * Turns the state of the first finger into Started, Moved and Ended events, raised from onStep()
 * with the position and the movement since the step before.
 */
#include "frame/touch_input.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace kelp {

namespace {

Vec2 asFractionOfScreen(Vec2 pixels) {
    const Vec2 screen = engine().screenSize();
    return {pixels.x / screen.x, pixels.y / screen.y};
}

} // namespace

Vec2 TouchInfo::ViewportPoint() const {
    return asFractionOfScreen(screenPoint);
}

Vec2 TouchInfo::DeltaViewportPoint() const {
    return asFractionOfScreen(deltaScreenPoint);
}

TouchState TouchInput::State() {
    const auto touch = input().firstTouch();
    if (!touch)
        return TouchState::None;
    if (touch->phase == TouchPhase::Began)
        return TouchState::Started;
    return touch->isOver() ? TouchState::Ended : TouchState::Moved;
}

Vec2 TouchInput::Position() {
    return input().pointer();
}

void TouchInput::onStep() {
    switch (const TouchState state = State()) {
    case TouchState::None: _info = {}; break;
    case TouchState::Started:
        _info = {Position(), {}};
        Started.raise(_info);
        break;
    case TouchState::Moved:
    case TouchState::Ended:
        // _info still holds the last step's point while the right side is evaluated: going from
        // (100, 200) to (110, 195) gives a delta of (10, -5).
        _info = {Position(), Position() - _info.screenPoint};
        (state == TouchState::Moved ? Moved : Ended).raise(_info);
        break;
    }
}

} // namespace kelp
