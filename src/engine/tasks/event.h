#pragma once

#include "engine/core/handle.h"

#include <array>
#include <bit>
#include <memory>
#include <type_traits>
#include <vector>

namespace kelp {

// A list of listeners, each tied to an owner and dropped with it. Raising walks a snapshot, so a listener may
// subscribe, unsubscribe, raise again or destroy the event; one that is unsubscribed meanwhile is not called.
//
//     pop->Closed.subscribe(this, &Floor::onPopClosed);
//     pop->Closed.subscribe(this, [this] { ... });
//     Closed.raise();
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void subscribe(Handle<const Object> owner, std::function<void(Args...)> callback) {
        add(std::move(owner), {}, std::move(callback));
    }

    // A method listens once, however often it is subscribed. It may leave out all of the event's arguments.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void subscribe(Owner* owner, Method method) {
        unsubscribe(owner, method);
        add(owner, keyOf(method), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        });
    }

    template <class Method>
    void unsubscribe(const Object* owner, Method method) {
        removeIf([&](const Listener& each) { return each.owner.get() == owner && each.method == keyOf(method); });
    }

    // Drops everything that `owner` has subscribed.
    void unsubscribe(const Object* owner) {
        removeIf([&](const Listener& each) { return each.owner.get() == owner; });
    }

    void raise(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot)
            if (listener->owner)
                listener->callback(args...);
    }

private:
    using MethodKey = std::array<char, sizeof(void (Object::*)())>;

    struct Listener {
        Handle<const Object> owner;
        MethodKey method;
        std::function<void(Args...)> callback;
    };

    template <class Method>
    static MethodKey keyOf(Method method) {
        return std::bit_cast<MethodKey>(method);
    }

    void add(Handle<const Object> owner, MethodKey method, std::function<void(Args...)> callback) {
        removeIf([](const Listener& each) { return !each.owner; });
        listeners_.push_back(std::make_shared<Listener>(std::move(owner), method, std::move(callback)));
    }

    template <class Test>
    void removeIf(Test test) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
            if (!test(*listener))
                return false;
            listener->owner = nullptr;
            return true;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace kelp
