#include "engine/render/polygon.h"

#include <algorithm>

namespace kelp {

Polygon::Polygon(const Rect& area, const Rect& uv, const Transform& toPixels) {
    for (std::size_t i = 0; const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        corners_[i++] = {toPixels.apply(area.pointAt(corner)), uv.pointAt(corner)};
}

void Polygon::cutTo(const Rect& rect, const Transform& toRect) {
    const Vec2 across{toRect.xAxis.x, toRect.yAxis.x}, up{toRect.xAxis.y, toRect.yAxis.y};
    cut(across, toRect.origin.x - rect.left());
    cut(-across, rect.right() - toRect.origin.x);
    cut(up, toRect.origin.y - rect.bottom());
    cut(-up, rect.top() - toRect.origin.y);
}

void Polygon::cut(Vec2 normal, float offset) {
    const auto depthOf = [&](const Corner& corner) {
        return normal.x * corner.position.x + normal.y * corner.position.y + offset;
    };
    if (std::ranges::all_of(corners(), [&](const Corner& corner) { return depthOf(corner) >= 0; }))
        return;
    const Polygon whole = *this;
    count_ = 0;
    const auto keep = [&](const Corner& corner) {
        if (count_ < corners_.size())
            corners_[count_++] = corner;
    };
    for (std::size_t i = 0; i < whole.count_; ++i) {
        const Corner &from = whole.corners_[i], &to = whole.corners_[(i + 1) % whole.count_];
        const float fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0)
            keep(from);
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            keep({from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t});
        }
    }
}

} // namespace kelp
