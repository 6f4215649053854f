/*
 * Makes tweens out of a target, an end value, a duration and two closures, one that reads the
 * start value and one that writes a blend of start and end for a progress t. The factories differ
 * mainly in the getter and setter they bind, and numberTween() and pointTween() cover the common
 * cases. The modifiers fill in optional parts and pass the tween on by moving it. Nothing here
 * advances a tween; that begins once it is put on a timeline.
 */
#include "engine/tween/tween.h"

#include "engine/render/graphic.h"

#include <algorithm>

namespace kelp {

namespace {

using Value = Tween::Value;

// Ends exactly on `to`: callers compare the result with ==.
float blend(const Value& from, const Value& to, float t, std::size_t index) {
    // Interpolation may miss the end by a rounding error, so from 1 onwards the end value itself
    // is returned.
    return t >= 1.0f ? to[index] : mix(from[index], to[index], t);
}

Vec2 blendPoint(const Value& from, const Value& to, float t) {
    return {blend(from, to, t, 0), blend(from, to, t, 1)};
}

// Getter and setter go through std::invoke, so member functions and lambdas both fit.
template <class Target, class Get, class Set>
Tween numberTween(const Handle<Target>& target, float end, float duration, Get get, Set set) {
    // The target is dereferenced at once and so must exist when the tween is made. The closures
    // keep only this bare pointer and must not run after the target is gone; the handle stored in
    // the tween tells whose life that is.
    Target* raw = &*target;
    return {target,
            {end},
            duration,
            [=] { return Value{std::invoke(get, *raw)}; },
            [=](const Value& from, const Value& to, float t) { std::invoke(set, *raw, blend(from, to, t, 0)); }};
}

Tween pointTween(const Handle<Node>& node, Vec2 end, float duration, Vec2 (Node::*get)() const,
                 void (Node::*set)(Vec2)) {
    Node* raw = &*node;
    const auto read = [=] {
        const Vec2 point = (raw->*get)();
        return Value{point.x, point.y};
    };
    return {node, {end.x, end.y}, duration, read, [=](const Value& from, const Value& to, float t) {
                (raw->*set)(blendPoint(from, to, t));
            }};
}

} // namespace

Tween::Tween(Handle<const Object> target, Value to, float duration, Reader read, Writer write)
    : target_(std::move(target)), to_(to), duration_(duration > 0.0f ? duration : 0.0f), read_(std::move(read)),
      write_(std::move(write)) {}

// The modifiers work on temporaries and empty the tween they are called on. A tween held in a
// variable needs std::move before it can be changed further.
Tween Tween::ease(Ease ease) && {
    ease_ = ease;
    return std::move(*this);
}

Tween Tween::delay(float seconds) && {
    delay_ = std::max(seconds, 0.0f);
    return std::move(*this);
}

Tween Tween::from(float value) && {
    // Fills two components, so that one call serves points and single numbers; a number tween
    // reads only the first.
    return std::move(*this).from({value, value});
}

Tween Tween::from(Vec2 value) && {
    from_ = {value.x, value.y};
    return std::move(*this);
}

Tween Tween::onStart(std::function<void()> callback) && {
    onStart_ = std::move(callback);
    return std::move(*this);
}

Tween Tween::onUpdate(std::function<void()> callback) && {
    onUpdate_ = std::move(callback);
    return std::move(*this);
}

Tween Tween::onComplete(std::function<void()> callback) && {
    onComplete_ = std::move(callback);
    return std::move(*this);
}

Tween moveTo(const Handle<Node>& node, Vec2 position, float duration) {
    return pointTween(node, position, duration, &Node::position, &Node::setPosition);
}

Tween moveX(const Handle<Node>& node, float x, float duration) {
    return numberTween(node, x, duration, &Node::x, &Node::setX);
}

Tween moveY(const Handle<Node>& node, float y, float duration) {
    return numberTween(node, y, duration, &Node::y, &Node::setY);
}

Tween moveToWorld(const Handle<Node>& node, Vec2 position, float duration) {
    return pointTween(node, position, duration, &Node::worldPosition, &Node::setWorldPosition);
}

Tween jumpTo(const Handle<Node>& node, Vec2 position, float height, int jumps, float duration) {
    Node* raw = &*node;
    const auto write = [=](const Value& from, const Value& to, float t) {
        // `arc` runs from 0 to 1 within a hop, and 4 * arc * (1 - arc) peaks at 1 halfway. With
        // two jumps, t = 0.25 gives arc 0.5 and the full height. At t = 1 arc is 0 again, so the
        // node lands exactly on the target. With no jumps the path is straight.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        raw->setPosition(blendPoint(from, to, t) + Vec2{0.0f, 4 * height * arc * (1.0f - arc)});
    };
    return Tween(node, {position.x, position.y}, duration, [=] { return Value{raw->x(), raw->y()}; }, write).linear();
}

Tween scale(const Handle<Node>& node, float factor, float duration) {
    return scale(node, {factor, factor}, duration);
}

Tween scale(const Handle<Node>& node, Vec2 factors, float duration) {
    return pointTween(node, factors, duration, &Node::scale, &Node::setScale);
}

Tween scaleX(const Handle<Node>& node, float factor, float duration) {
    // The node's getter returns both factors, so a lambda picks the one that is tweened.
    return numberTween(node, factor, duration, [](const Node& each) { return each.scale().x; }, &Node::setScaleX);
}

Tween scaleY(const Handle<Node>& node, float factor, float duration) {
    return numberTween(node, factor, duration, [](const Node& each) { return each.scale().y; }, &Node::setScaleY);
}

Tween resize(const Handle<Node>& node, Vec2 size, float duration) {
    return pointTween(node, size, duration, &Node::size, &Node::setSize);
}

Tween rotateTo(const Handle<Node>& node, float degrees, float duration) {
    Node* raw = &*node;
    return {node,
            {degrees},
            duration,
            [=] { return Value{raw->rotation()}; },
            [=](const Value& from, const Value& to, float t) {
                // Turns the shorter way, since the remainder lies between -180 and 180. From 350
                // to 10 the difference of -340 becomes 20, so the rotation runs from -10 up to 10.
                // Measuring back from the end makes it finish on the given number, though the
                // first value may differ from the one read by whole turns.
                raw->setRotation(to[0] - std::remainder(to[0] - from[0], 360.0f) * (1.0f - t));
            }};
}

// Follows the plain numbers instead of the shorter way: from 0 to 720 is two full turns.
Tween spinTo(const Handle<Node>& node, float degrees, float duration) {
    return numberTween(node, degrees, duration, &Node::rotation, &Node::setRotation);
}

Tween fade(const Handle<Node>& node, float alpha, float duration) {
    return numberTween(node, alpha, duration, &Node::alpha, &Node::setAlpha);
}

Tween fade(const Handle<Graphic>& graphic, float alpha, float duration) {
    return numberTween(graphic, alpha, duration, &Graphic::alpha, &Graphic::setAlpha);
}

Tween tint(const Handle<Graphic>& graphic, Color color, float duration) {
    Graphic* raw = &*graphic;
    const auto read = [=] { return Value{raw->color().r, raw->color().g, raw->color().b, raw->color().a}; };
    // Alpha is blended along with the colour, so a fade of the same graphic at the same time would
    // compete with it.
    const auto write = [=](const Value& from, const Value& to, float t) {
        raw->setColor({blend(from, to, t, 0), blend(from, to, t, 1), blend(from, to, t, 2), blend(from, to, t, 3)});
    };
    return {graphic, {color.r, color.g, color.b, color.a}, duration, read, write};
}

// The start value is fixed rather than read from the target, which serves here only as the owner.
// `apply` receives the blended number, and exactly `to` at the end.
Tween tweenValue(Handle<const Object> target, float from, float to, float duration, std::function<void(float)> apply) {
    return {
        std::move(target),
        {to},
        duration,
        [=] { return Value{from}; },
        [apply = std::move(apply)](const Value& start, const Value& end, float t) { apply(blend(start, end, t, 0)); }};
}

} // namespace kelp
