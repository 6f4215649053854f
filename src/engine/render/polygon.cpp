/*
 * Turns a rectangle into a convex polygon in pixels and trims it by half-planes. To cut in another
 * space, the edges of that space's rectangle are brought back into pixels, so the corners never
 * leave them. Check isEmpty before asking for the bounds, which need at least one corner.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace kelp {

Polygon::Polygon(const Rect& area, const Transform& toPixels) {
    for (std::size_t i = 0; const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        corners_[i++] = toPixels.apply(area.pointAt(corner));
}

void Polygon::cutTo(const Rect& rect, const Transform& toRect) {
    // Dotting a corner with `across` or `up` gives its x or y in the rectangle's space, before the
    // origin is added.
    const Vec2 across{toRect.xAxis.x, toRect.yAxis.x}, up{toRect.xAxis.y, toRect.yAxis.y};
    cut(across, toRect.origin.x - rect.left());
    cut(-across, rect.right() - toRect.origin.x);
    cut(up, toRect.origin.y - rect.bottom());
    cut(-up, rect.top() - toRect.origin.y);
}

bool Polygon::isUpright() const {
    constexpr float slack = 1.0f / 256;
    for (std::size_t i = 0; i < count_; ++i) {
        const Vec2 edge = corners_[(i + 1) % count_] - corners_[i];
        if (std::min(std::abs(edge.x), std::abs(edge.y)) > slack)
            return false;
    }
    return true;
}

Rect Polygon::bounds() const {
    const auto [left, right] = std::ranges::minmax(corners(), {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners(), {}, &Vec2::y);
    return Rect::fromEdges(left.x, bottom.y, right.x, top.y);
}

float Polygon::area() const {
    float twice = 0;
    for (std::size_t i = 2; i < count_; ++i)
        twice += Transform{corners_[i - 1] - corners_[0], corners_[i] - corners_[0]}.determinant();
    // Mirroring reverses the winding and with it the sign.
    return std::abs(twice) / 2;
}

void Polygon::cut(Vec2 normal, float offset) {
    const auto depthOf = [&](Vec2 corner) { return normal.x * corner.x + normal.y * corner.y + offset; };
    if (std::ranges::all_of(corners(), [&](Vec2 corner) { return depthOf(corner) >= 0; }))
        return;
    const Polygon whole = *this;
    count_ = 0;
    // Each cut adds at most one corner to a convex shape, so the room of 16 holds the first four
    // and three times four cuts.
    const auto keep = [&](Vec2 corner) {
        if (count_ < corners_.size())
            corners_[count_++] = corner;
    };
    for (std::size_t i = 0; i < whole.count_; ++i) {
        const Vec2 from = whole.corners_[i], to = whole.corners_[(i + 1) % whole.count_];
        const float fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0)
            keep(from);
        // Where the depth crosses 0: from 3 to -1, that is 3 / (3 + 1) = 0.75 of the way. A corner
        // exactly on the line is kept once and adds no crossing.
        if (fromDepth * toDepth < 0)
            keep(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
}

} // namespace kelp
