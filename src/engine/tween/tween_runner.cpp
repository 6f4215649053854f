/*
 * Plays timelines of tweens in fixed frame steps. The runner advances each live, unpaused timeline
 * once a frame; the timeline moves its clock, completes any passes that have ended and hands a
 * position to playTo, where the steps that have begun write their values. Start, update and
 * completion callbacks all go through notify, and when it returns false the callers leave at once,
 * since the callback has ended or restarted the timeline. Ending only sets a flag; the runner
 * erases ended timelines after its loop.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace kelp {

namespace {
// Durations are floats; without this 0.4 s would take 25 frames instead of 24.
constexpr double roundingSlack = 1e-5;
} // namespace

void Timeline::add(double begin, Tween tween) {
    begin += tween.delay_;
    length_ = std::max(length_, begin + tween.duration_);
    if (tween.from_)
        tween.write_(*tween.from_, tween.to_, 0.0f);
    // Goes behind steps with the same beginning, so that ties play in the order in which they were
    // added.
    const auto place =
        std::ranges::upper_bound(steps_, begin + roundingSlack, {}, [](auto& step) { return step->begin; });
    // Each step has its own allocation, so playStep's reference outlives a growing vector.
    steps_.insert(place, std::make_unique<Step>(begin, std::move(tween)));
}

// False when the callback has killed or restarted the timeline.
bool Timeline::notify(const std::function<void()>& callback) const {
    const int generation = generation_;
    if (callback)
        callback();
    return !isOver_ && generation == generation_;
}

void Timeline::advance() {
    time_ += 1.0 / stepsPerSecond;
    if (time_ < delay_ - roundingSlack)
        return;
    // Time beyond the delay carries over, and the zeroed delay is not waited for again in later
    // passes.
    time_ -= std::exchange(delay_, 0.0);
    if (!std::exchange(hasStarted_, true) && !notify(onStart_))
        return;

    // One frame can end several passes. Playing to length_ itself lands the steps on their final
    // values despite an overshoot.
    while (time_ >= length_ - roundingSlack) {
        if (!playTo(length_) || !notify(onPassComplete_))
            return;
        if (passes_ != forever && ++passesDone_ >= passes_) {
            if (notify(onUpdate_)) {
                isOver_ = true;
                notify(onComplete_);
            }
            return;
        }
        rewind();
        time_ = length_ > roundingSlack ? std::max(time_ - length_, 0.0) : 0.0;
        // Without this return, an endless timeline of no length would never leave the loop.
        if (length_ <= roundingSlack)
            return;
    }
    const double eased =
        ease_ == Ease::Linear ? time_ : applyEase(ease_, static_cast<float>(time_ / length_)) * length_;
    if (playTo(eased))
        notify(onUpdate_);
}

bool Timeline::playTo(double time) {
    // By index, because a callback may add steps.
    for (std::size_t i = 0; i < steps_.size() && steps_[i]->begin <= time + roundingSlack; ++i)
        if (!playStep(*steps_[i], time))
            return false;
    return true;
}

bool Timeline::playStep(Step& step, double time) {
    Tween& tween = step.tween;
    if (step.state == Step::State::Done || !tween.target_)
        return true;
    // Also true at once for a zero duration, which keeps the division below from running.
    const bool isEnding = time >= step.begin + tween.duration_ - roundingSlack;
    if (step.state == Step::State::Waiting) {
        step.state = Step::State::Running;
        if (!notify(tween.onStart_))
            return false;
        // Kept through rewind, so later passes start from the same value.
        if (!tween.from_)
            tween.from_ = tween.read_();
    }
    const float t = isEnding ? 1.0f : clamp01(static_cast<float>((time - step.begin) / tween.duration_));
    tween.write_(*tween.from_, tween.to_, applyEase(tween.ease_, t));
    if (isEnding)
        step.state = Step::State::Done;
    return notify(tween.onUpdate_) && (!isEnding || notify(tween.onComplete_));
}

// Last to first, so that each target is left at the value that its earliest tween found.
void Timeline::rewind() {
    // For steps from 0 to 10 and 10 to 20, this writes 10, then 0.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        const Tween& tween = (*step)->tween;
        if (std::exchange((*step)->state, Step::State::Waiting) != Step::State::Waiting && tween.target_ && tween.from_)
            tween.write_(*tween.from_, tween.to_, 0.0f);
    }
}

std::shared_ptr<Timeline> TweenRunner::begin(Handle<const Object> owner) {
    return timelines_.emplace_back(std::make_shared<Timeline>(std::move(owner)));
}

void TweenRunner::advance() {
    // Those that a callback begins wait for the next frame.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
        Timeline& timeline = *timelines_[i];
        try {
            if (timeline.isAlive() && !timeline.isPaused_)
                timeline.advance();
        } catch (...) {
            // A throwing callback ends its own timeline only; the others still advance.
            timeline.isOver_ = true;
            detail::reportCurrentException("a tween of " + describe(timeline.owner_.get()));
        }
    }
    std::erase_if(timelines_, [](const auto& timeline) { return !timeline->isAlive(); });
}

void TweenRunner::kill(const Handle<const Object>& owner) {
    for (const auto& timeline : timelines_)
        if (timeline->owner_ == owner)
            timeline->isOver_ = true;
}

void TweenRunner::killAll() {
    for (const auto& timeline : timelines_)
        timeline->isOver_ = true;
}

} // namespace kelp
