#pragma once

#include "engine/core/handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace kelp {

namespace detail {
struct RunningTask;
}

// What a task waits for. Made by nextFrame(), endOfFrame(), seconds() and until().
struct Wait {
    std::int64_t frames = 1;
    bool isForEndOfFrame = false;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        suspend(*waiter.promise().running, waiter);
    }
    void await_resume() const {}

private:
    void suspend(detail::RunningTask& task, std::coroutine_handle<> waiter);
};

[[nodiscard]] Wait nextFrame();
// After the steps and tweens of this frame.
[[nodiscard]] Wait endOfFrame();
// At least one frame.
[[nodiscard]] Wait seconds(float duration);
// Tested at once, then on every frame.
[[nodiscard]] Wait until(std::function<bool()> condition);

// A routine that waits across frames. It does nothing until Component::start() runs it or another task awaits it.
// Take parameters by value: a reference outlives the call that made the task. For the same reason, write tasks as
// methods and not as lambdas with captures.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept { return ended.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RunningTask* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Task() {
        if (coroutine_)
            coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) {
        coroutine_.promise().running = caller.promise().running;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().error)
            std::rethrow_exception(coroutine_.promise().error);
    }

private:
    friend class TaskRunner;
    explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}
    Coroutine coroutine_;
};

// Lets the starter of a task watch or stop it. Dropping it leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::RunningTask> task) : task_(std::move(task)) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<detail::RunningTask> task_;
};

// Unlike a task, these are cancelled only when the owner is destroyed, not when it is hidden.
TaskHandle callAfter(Handle<const Object> owner, float delay, std::function<void()> callback);
TaskHandle callAtEndOfFrame(Handle<const Object> owner, std::function<void()> callback);

} // namespace kelp
