/*
 * Builds a timeline through chained calls and steers it afterwards. A Sequence holds a shared
 * pointer to a Timeline obtained from the engine's tween runner, and its methods write straight
 * into that timeline. The building methods throw if there is none, whereas the queries, pause(),
 * resume(), restart() and kill() accept an empty sequence. Two marks govern placement: `length_`,
 * the end so far, and `lastAppended_`, where a join begins.
 */
#include "engine/tween/sequence.h"

#include "engine/engine.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <stdexcept>

namespace kelp {

namespace {

// A tween of no length that writes nothing, so that a call is placed and ordered like any other
// tween.
Tween instant(Handle<const Object> owner, std::function<void()> callback) {
    return tweenValue(std::move(owner), 0.0f, 0.0f, 0.0f, [](float) {}).onComplete(std::move(callback));
}

} // namespace

Sequence::Sequence(Handle<const Object> owner) : timeline_(engine().tweens().begin(std::move(owner))) {}

Timeline& Sequence::timeline() const {
    if (!timeline_)
        throw std::logic_error("a sequence needs an owner before it is built");
    return *timeline_;
}

Sequence& Sequence::append(Tween tween) {
    // Waiting for no time adds no length but moves the joining point to the current end.
    return wait(0.0f).join(std::move(tween));
}

Sequence& Sequence::join(Tween tween) {
    timeline().add(timeline().lastAppended_, std::move(tween));
    return *this;
}

Sequence& Sequence::at(float time, Tween tween) {
    timeline().add(std::max(time, 0.0f), std::move(tween));
    return *this;
}

Sequence& Sequence::wait(float duration) {
    // The wait itself becomes the last thing appended. From length 2, wait(0.5) lets a join start
    // at 2 and an append at 2.5.
    timeline().lastAppended_ = timeline().length_;
    timeline().length_ += std::max(duration, 0.0f);
    return *this;
}

Sequence& Sequence::call(std::function<void()> callback) {
    return append(instant(timeline().owner_, std::move(callback)));
}

Sequence& Sequence::callAt(float time, std::function<void()> callback) {
    return at(time, instant(timeline().owner_, std::move(callback)));
}

Sequence& Sequence::delay(float duration) {
    timeline().delay_ = std::max(duration, 0.0f);
    return *this;
}

Sequence& Sequence::ease(Ease ease) {
    timeline().ease_ = ease;
    return *this;
}

Sequence& Sequence::loop(int passes) {
    timeline().passes_ = passes;
    return *this;
}

Sequence& Sequence::loopForever() {
    return loop(Timeline::forever);
}

Sequence& Sequence::onStart(std::function<void()> callback) {
    timeline().onStart_ = std::move(callback);
    return *this;
}

Sequence& Sequence::onUpdate(std::function<void()> callback) {
    timeline().onUpdate_ = std::move(callback);
    return *this;
}

Sequence& Sequence::onPassComplete(std::function<void()> callback) {
    timeline().onPassComplete_ = std::move(callback);
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
    timeline().onComplete_ = std::move(callback);
    return *this;
}

bool Sequence::isAlive() const {
    return timeline_ && timeline_->isAlive();
}

bool Sequence::isPlaying() const {
    // isAlive() comes first because it also rules out a null timeline.
    return isAlive() && !timeline_->isPaused_;
}

void Sequence::pause() {
    if (timeline_)
        timeline_->isPaused_ = true;
}

void Sequence::resume() {
    if (timeline_)
        timeline_->isPaused_ = false;
}

void Sequence::restart() {
    if (!isAlive())
        return;
    timeline_->rewind();
    timeline_->time_ = 0.0;
    timeline_->passesDone_ = 0;
    ++timeline_->generation_;
    resume();
}

void Sequence::kill() {
    // Only sets a mark and removes nothing on the spot, so a callback of this same sequence may
    // call it.
    if (timeline_)
        timeline_->isOver_ = true;
}

Sequence Sequence::ownedByTarget(Tween tween) {
    Sequence sequence(tween.target_);
    // A looping tween waits only once.
    sequence.delay(std::exchange(tween.delay_, 0.0f));
    return sequence.append(std::move(tween));
}

Sequence play(Tween tween) {
    return Sequence::ownedByTarget(std::move(tween));
}

void killTweens(const Handle<const Object>& owner) {
    engine().tweens().kill(owner);
}

void killAllTweens() {
    engine().tweens().killAll();
}

} // namespace kelp
