/*
 * Turns a held touch into repeated steps. A press resets the hold, onStep() gathers frame time and
 * steps once an interval is full, and a release, leaving, a drag or hiding ends it.
 */
#include "ui/hold_button.h"

#include "engine/core/time.h"
#include "frame/click_bindings.h"
#include "frame/scroll.h"

namespace kelp {

namespace {

constexpr float longestTap = 0.25f;

} // namespace

void HoldButton::onWake() {
    using enum HoldRhythm::ClosingStep;
    isInList = node().findAbove<Scroll>() != nullptr;
    const auto bind = [this](MouseEventType type, auto handler) {
        bindTouch(this, type, node(), handler, isInList ? Bubbles::Yes : Bubbles::No);
    };
    bind(MouseEventType::MOUSE_DOWN, &HoldButton::press);
    bind(MouseEventType::MOUSE_UP, [this] { endHold(rhythm.closingStep != Never); });
    bind(MouseEventType::MOUSE_OUT, [this] { endHold(rhythm.closingStep == OnReleaseOrLeaving); });
}

void HoldButton::press() {
    endHold(false);
    isHeld = isPressOpen = true;
    listPress.begin(node());
}

void HoldButton::onStep() {
    if (isHeld && isDragged())
        isHeld = false;
    if (!isHeld)
        return;
    pushTime += frameSeconds;
    const float interval = rhythm.pushIntervals.at(curPIIdx);
    // The step may hide the button, which ends the hold.
    if (pushTime < interval || !step() || !isHeld)
        return;
    // Keeps the excess: 0.12 seconds against an interval of 0.1 leaves 0.02 for the next step. A
    // refused step returns earlier and keeps all its time.
    pushTime -= interval;
    if (!isAtFullSpeed())
        ++curPIIdx;
}

void HoldButton::endHold(bool takesClosingStep) {
    // Must come before the resets, since it reads the time since the press or the last step.
    if (takesClosingStep && std::exchange(isPressOpen, false) && pushTime < longestTap && !isDragged())
        step();
    isHeld = false;
    pushTime = 0.0f;
    curPIIdx = 0;
}

void HoldButton::onDisable() {
    endHold(false);
    isPressOpen = false;
}

} // namespace kelp
