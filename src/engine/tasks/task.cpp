/*
 * Runs coroutines across frames, each tied to an owner. start() runs a task up to its first wait,
 * Wait::suspend() records what it waits for, and resumeDue() continues it once that is due.
 * Stopping marks the record, and the sweep in resumeDue() drops it.
 */
#include "engine/tasks/task_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace kelp {

// A stopped task keeps its coroutine until the runner next sweeps, because it may be the one that is running.
struct detail::RunningTask {
    Handle<const Object> owner;
    Task root;
    // The innermost suspended coroutine, which may be one that root awaits rather than root
    // itself.
    std::coroutine_handle<> waiter;
    Wait wait;
    std::int64_t dueFrame = 0;
    bool isOver = false;

    bool isRunning() const { return !isOver && owner; }
};

namespace {

Task callWhen(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

} // namespace

void Wait::suspend(detail::RunningTask& task, std::coroutine_handle<> waiter) {
    task.waiter = waiter;
    task.dueFrame = frameCount() + frames;
    task.wait = std::move(*this);
}

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    // Zero frames makes it due in this frame's last pass, even for a task started during that
    // pass.
    return {0, true, {}};
}

Wait seconds(float duration) {
    constexpr double roundingSlack = 1e-3;
    // The slack absorbs float error: 30.0000004 steps become 30, not 31. Zero or negative
    // durations wait one frame, and the cap keeps huge ones within the integer's range.
    const double frames = std::ceil(static_cast<double>(duration) * stepsPerSecond - roundingSlack);
    return {frames > 1.0 ? static_cast<std::int64_t>(std::min(frames, 1e15)) : 1, false, {}};
}

Wait until(std::function<bool()> condition) {
    return {1, false, std::move(condition)};
}

bool TaskHandle::isRunning() const {
    const auto task = task_.lock();
    return task && task->isRunning();
}

void TaskHandle::stop() {
    // Only marks the record: a task that stops itself runs on to its next wait.
    if (const auto task = task_.lock())
        task->isOver = true;
}

TaskHandle callAfter(Handle<const Object> owner, float delay, std::function<void()> callback) {
    return engine().tasks().start(std::move(owner), callWhen(seconds(delay), std::move(callback)));
}

TaskHandle callAtEndOfFrame(Handle<const Object> owner, std::function<void()> callback) {
    return engine().tasks().start(std::move(owner), callWhen(endOfFrame(), std::move(callback)));
}

TaskHandle TaskRunner::start(Handle<const Object> owner, Task task) {
    const Task::Coroutine coroutine = task.coroutine_;
    const auto running = std::make_shared<detail::RunningTask>(std::move(owner), std::move(task), coroutine);
    // Needed before the first resume, because a wait finds its record through the promise.
    coroutine.promise().running = running.get();
    tasks_.push_back(running);
    resume(*running);
    return TaskHandle(running);
}

void TaskRunner::resumeDue(bool isEndOfFrame) {
    // By index, because a task may start others.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::RunningTask& task = *tasks_[i];
        if (task.isRunning() && task.wait.isForEndOfFrame == isEndOfFrame && task.dueFrame <= frameCount())
            resume(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->isRunning(); });
}

void TaskRunner::resume(detail::RunningTask& task) {
    try {
        // An unmet condition leaves dueFrame as it is, so the next frame tests it again.
        if (task.wait.condition && !task.wait.condition())
            return;
        task.waiter.resume();
        if (task.root.coroutine_.done()) {
            task.isOver = true;
            // Rethrows what the coroutine stored, so the handler below reports it.
            task.root.await_resume();
        }
    } catch (...) {
        task.isOver = true;
        detail::reportCurrentException("a task of " + describe(task.owner.get()));
    }
}

} // namespace kelp
