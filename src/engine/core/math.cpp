/*
 * Builds, inverts and bounds the affine maps that Transform describes.
 */
#include "engine/core/math.h"

namespace kelp {

Transform Transform::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0f)
        return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::inverse() const {
    const float area = determinant();
    if (area == 0.0f)
        return {{}, {}, {}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // Undoes the move through the axes already inverted: a scale of 2 with origin (10, 0) gives
    // axes of 0.5 and origin (-5, 0).
    result.origin = -result.applyToOffset(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // The center maps to the center, and each side adds its absolute reach. A unit square turned
    // by 45 degrees gets bounds of about 1.41 by 1.41.
    return Rect::centered(apply(rect.center()),
                          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

} // namespace kelp
