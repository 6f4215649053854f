#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

#include <array>
#include <optional>

namespace kelp {

class Graphic;
class Node;

// Describes one change over time. It does nothing until it is put into a Sequence or handed to play(). It reads its
// start value when it begins, keeps running on hidden nodes, and falls silent when its target is destroyed.
class [[nodiscard]] Tween {
public:
    using Value = std::array<float, 4>;
    using Reader = std::function<Value()>;
    // Puts the target at eased progress `t` between the two values.
    using Writer = std::function<void(const Value& from, const Value& to, float t)>;

    Tween(Handle<const Object> target, Value to, float duration, Reader read, Writer write);

    // Out-quad unless set.
    Tween ease(Ease ease) &&;
    Tween linear() && { return std::move(*this).ease(Ease::Linear); }
    Tween delay(float seconds) &&;
    // The target takes this value as soon as the tween is added to a sequence, and starts from it.
    Tween from(float value) &&;
    Tween from(Vec2 value) &&;
    // Runs each time that the tween begins, before it reads its start value.
    Tween onStart(std::function<void()> callback) &&;
    Tween onUpdate(std::function<void()> callback) &&;
    Tween onComplete(std::function<void()> callback) &&;

private:
    friend class Sequence;
    friend class Timeline;

    Handle<const Object> target_;
    std::optional<Value> from_;
    Value to_;
    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    Reader read_;
    Writer write_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

// Positions are local to the parent unless the name says world. Durations are seconds.
Tween moveTo(const Handle<Node>& node, Vec2 position, float duration);
Tween moveX(const Handle<Node>& node, float x, float duration);
Tween moveY(const Handle<Node>& node, float y, float duration);
Tween moveToWorld(const Handle<Node>& node, Vec2 position, float duration);
// Travels to `position` in `jumps` arcs of `height`. Linear unless set.
Tween jumpTo(const Handle<Node>& node, Vec2 position, float height, int jumps, float duration);

Tween scale(const Handle<Node>& node, float factor, float duration);
Tween scale(const Handle<Node>& node, Vec2 factors, float duration);
Tween scaleX(const Handle<Node>& node, float factor, float duration);
Tween scaleY(const Handle<Node>& node, float factor, float duration);
Tween resize(const Handle<Node>& node, Vec2 size, float duration);

// Turns the shortest way round.
Tween rotateTo(const Handle<Node>& node, float degrees, float duration);
// Turns through the whole difference, so 720 from 0 is two full turns.
Tween spinTo(const Handle<Node>& node, float degrees, float duration);

// The alpha of a node and all below it.
Tween fade(const Handle<Node>& node, float alpha, float duration);
// The alpha of one graphic's colour.
Tween fade(const Handle<Graphic>& graphic, float alpha, float duration);
Tween tint(const Handle<Graphic>& graphic, Color color, float duration);

// Hands a plain value to `apply` on every frame.
Tween tweenValue(Handle<const Object> target, float from, float to, float duration, std::function<void(float)> apply);

} // namespace kelp
