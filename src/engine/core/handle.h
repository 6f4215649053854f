#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace kelp {

namespace detail {

// A counted reference to the flag that says whether an object still exists. Main thread only.
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(const LifeRef& other) : life_(other.life_) {
        if (life_)
            ++life_->references;
    }
    LifeRef(LifeRef&& other) noexcept : life_(std::exchange(other.life_, nullptr)) {}
    LifeRef& operator=(LifeRef other) noexcept {
        std::swap(life_, other.life_);
        return *this;
    }
    ~LifeRef();

    static LifeRef begin();
    void end() { life_->isAlive = false; }
    bool isAlive() const { return life_ && life_->isAlive; }
    const void* identity() const { return life_; }

private:
    struct Life {
        int references = 1;
        bool isAlive = true;
    };
    Life* life_ = nullptr;
};

[[noreturn]] void throwEmptyHandle();

} // namespace detail

// Anything that a Handle can point at, and so anything that can own a subscription or a tween.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expireHandles(); }

protected:
    void expireHandles() { life_.end(); }

private:
    template <class T>
    friend class Handle;
    detail::LifeRef life_ = detail::LifeRef::begin();
};

// A weak reference that reads as null once its target is destroyed. Following an empty one throws, which the engine
// reports as a failure of the running hook. T may be incomplete wherever the handle is only stored or copied.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : target_(&target), life_(static_cast<const Object&>(target).life_) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : Handle(target ? Handle(*target) : Handle()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : target_(other.get()), life_(other.life_) {}

    T* get() const { return life_.isAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.isAlive())
            detail::throwEmptyHandle();
        return *target_;
    }

    // Handles keep their identity after the target is gone, so they make sound keys. Use `!handle` to test for null.
    bool operator==(const Handle& other) const { return identity() == other.identity(); }
    bool operator==(std::nullptr_t) const { return !*this; }
    const void* identity() const { return life_.identity(); }

private:
    template <class U>
    friend class Handle;
    T* target_ = nullptr;
    detail::LifeRef life_;
};

} // namespace kelp

template <class T>
struct std::hash<kelp::Handle<T>> {
    std::size_t operator()(const kelp::Handle<T>& handle) const { return std::hash<const void*>()(handle.identity()); }
};
