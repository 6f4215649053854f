/*
 * Queues what is reported about fingers and the wheel, and turns it into one steady state per
 * frame. advance() ages the touches of the last frame, then hands reports to apply() until this
 * frame's share is used up or one has to wait. Presses, releases and the pointer follow the finger
 * that has been down longest.
 */
#include "engine/input/input.h"

#include "engine/engine.h"

#include <algorithm>
#include <utility>

namespace kelp {

Input& input() {
    return engine().input();
}

std::vector<Touch> Input::touches() const {
    std::vector<Touch> result;
    result.reserve(fingers_.size());
    for (const Finger& finger : fingers_)
        result.push_back(finger.touch);
    return result;
}

std::optional<Touch> Input::firstTouch() const {
    return fingers_.empty() ? std::nullopt : std::optional(fingers_.front().touch);
}

bool Input::wasPressed() const {
    return !fingers_.empty() && fingers_.front().touch.phase == TouchPhase::Began;
}

bool Input::wasReleased() const {
    return !fingers_.empty() && fingers_.front().touch.isOver();
}

void Input::press(Vec2 position, int finger) {
    queue_.push_back({finger, TouchPhase::Began, position});
}

void Input::move(Vec2 position, int finger) {
    queue_.push_back({finger, TouchPhase::Moved, position});
}

void Input::release(int finger) {
    queue_.push_back({finger, TouchPhase::Ended, {}});
}

void Input::turnWheel(Vec2 position, float notches) {
    queuedWheel_ = WheelTurn{position, notches + (queuedWheel_ ? queuedWheel_->notches : 0.0f)};
}

void Input::cancel() {
    // A press that is still queued never begins. The fingers that are down end through the queue,
    // like any release.
    queue_.clear();
    queuedWheel_.reset();
    for (const Finger& finger : fingers_)
        queue_.push_back({finger.id, TouchPhase::Cancelled, {}});
}

void Input::advance() {
    wheel_ = std::exchange(queuedWheel_, std::nullopt);
    // Ended touches have been visible for a frame. They go before new reports are read, so that
    // the same finger can press again.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.isOver(); });
    for (Finger& finger : fingers_)
        finger.touch = {finger.touch.position, {}, TouchPhase::Stationary};
    // The division rounds up: 5 reports over 3 frames are dealt out as 2, 2 and 1.
    const auto shareEnd = queue_.begin() + (std::ssize(queue_) + framesToShare_ - 1) / framesToShare_;
    framesToShare_ = std::max(framesToShare_ - 1, 1);
    auto next = queue_.begin();
    while (next != shareEnd && apply(*next))
        ++next;
    queue_.erase(queue_.begin(), next);
    if (!fingers_.empty())
        pointer_ = fingers_.front().touch.position;
}

bool Input::apply(const Report& report) {
    const auto finger = std::ranges::find(fingers_, report.finger, &Finger::id);
    if (finger == fingers_.end()) {
        if (report.phase == TouchPhase::Began)
            fingers_.push_back({report.finger, {report.position, {}, TouchPhase::Began}});
        return true;
    }
    Touch& touch = finger->touch;
    // A touch that began or ended in this frame takes nothing more. The report and those behind it
    // wait, which keeps their order.
    if (touch.phase == TouchPhase::Began || touch.isOver())
        return false;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled)
        touch.phase = report.phase;
    else if (report.position != touch.position)
        touch = {report.position, touch.delta + report.position - touch.position, TouchPhase::Moved};
    return true;
}

} // namespace kelp
