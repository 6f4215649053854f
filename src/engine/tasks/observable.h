#pragma once

#include "engine/tasks/event.h"
#include "engine/tasks/task.h"

namespace kelp {

// A value that reports its changes. A subscriber hears the current value at once, then every different one.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : value_(std::move(value)) {}

    const T& get() const { return value_; }
    void set(T value) {
        if (value == value_)
            return;
        value_ = std::move(value);
        changed_.raise();
    }

    void subscribe(Handle<const Object> owner, std::function<void(T)> callback) {
        // Read at each report, so that nobody is left with an old value when an earlier listener sets a new one.
        changed_.subscribe(std::move(owner), [this, callback] { callback(value_); });
        callback(value_);
    }

    // Each report arrives `delay` seconds late.
    void subscribeDelayed(const Handle<const Object>& owner, float delay, std::function<void(T)> callback) {
        subscribe(owner, [=](T value) { callAfter(owner, delay, [=] { callback(value); }); });
    }

    void unsubscribe(const Object* owner) { changed_.unsubscribe(owner); }

private:
    T value_;
    Event<> changed_;
};

// A list that signals every change to it. Indexes are checked.
template <class T>
class ObservableList {
public:
    const std::vector<T>& items() const { return items_; }
    int size() const { return static_cast<int>(items_.size()); }
    const T& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    void set(int index, T value) {
        items_.at(static_cast<std::size_t>(index)) = std::move(value);
        changed.raise();
    }
    void add(T value) {
        items_.push_back(std::move(value));
        changed.raise();
    }
    void assign(std::vector<T> items) {
        items_ = std::move(items);
        changed.raise();
    }

    // However many changes a frame brings, `callback` runs once, at its end.
    void subscribeThrottled(const Handle<const Object>& owner, std::function<void()> callback) {
        changed.subscribe(owner, [=, isDue = std::make_shared<bool>(false)] {
            if (std::exchange(*isDue, true))
                return;
            callAtEndOfFrame(owner, [=] {
                *isDue = false;
                callback();
            });
        });
    }

    Event<> changed;

private:
    std::vector<T> items_;
};

} // namespace kelp
