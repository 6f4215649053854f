#pragma once

#include <cmath>

namespace kelp {

inline constexpr float pi = 3.14159265358979f;

constexpr float radians(float degrees) {
    return degrees * (pi / 180.0f);
}
constexpr float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// NaN reads as 0.
constexpr float clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

// A point, an offset or a size. On the stage x grows to the right and y upward.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

// An upright rectangle; (x, y) is its lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect centered(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    static constexpr Rect fromEdges(float left, float bottom, float right, float top) {
        return {left, bottom, right - left, top - bottom};
    }

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return pointAt({0.5f, 0.5f}); }
    // (0, 0) is the lower-left corner and (1, 1) the upper-right.
    constexpr Vec2 pointAt(Vec2 fraction) const { return Vec2{x, y} + size() * fraction; }

    constexpr bool isEmpty() const { return !(width > 0.0f && height > 0.0f); }
    constexpr bool contains(Vec2 p) const {
        return !isEmpty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    constexpr Rect intersection(const Rect& other) const {
        return fromEdges(x > other.x ? x : other.x, y > other.y ? y : other.y,
                         right() < other.right() ? right() : other.right(), top() < other.top() ? top() : other.top());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// An affine map of the plane: where the two unit axes and the origin go.
struct Transform {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    // Scales, then turns counter-clockwise, then moves.
    static Transform from(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 applyToOffset(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    // `inner` is applied first.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A map that flattens the plane has no inverse; it answers with one that sends everything to the origin.
    Transform inverse() const;
    // The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
};

} // namespace kelp
