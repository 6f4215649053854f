#pragma once

#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace kelp {

// The state behind a Sequence.
class Timeline {
public:
    explicit Timeline(Handle<const Object> owner) : owner_(std::move(owner)) {}

    bool isAlive() const { return !isOver_ && owner_; }
    void advance();

private:
    friend class Sequence;
    friend class TweenRunner;

    static constexpr int forever = -1;

    struct Step {
        enum class State { Waiting, Running, Done };

        double begin;
        Tween tween;
        State state = State::Waiting;
    };

    void add(double begin, Tween tween);
    bool playTo(double time);
    bool playStep(Step& step, double time);
    void rewind();
    bool notify(const std::function<void()>& callback) const;

    Handle<const Object> owner_;
    // Ordered by their beginnings.
    std::vector<std::unique_ptr<Step>> steps_;
    double length_ = 0.0;
    double lastAppended_ = 0.0;
    double delay_ = 0.0;
    double time_ = 0.0;
    Ease ease_ = Ease::Linear;
    int passes_ = 1;
    int passesDone_ = 0;
    // Counts restarts, so that a pass notices one made by its own callback.
    int generation_ = 0;
    bool hasStarted_ = false;
    bool isPaused_ = false;
    bool isOver_ = false;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onPassComplete_;
    std::function<void()> onComplete_;
};

// Owns the live timelines and advances them by one frame, oldest first.
class TweenRunner {
public:
    std::shared_ptr<Timeline> begin(Handle<const Object> owner);
    void advance();
    void kill(const Handle<const Object>& owner);
    void killAll();

private:
    std::vector<std::shared_ptr<Timeline>> timelines_;
};

} // namespace kelp
