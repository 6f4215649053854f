#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>

namespace kelp {

// A textured quad on its way to the screen, which stays convex however it is cut. Cutting geometry is how clips, gauges
// and the edges of masks are done: it breaks no batch and saves the pixels that it removes.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    // `uv` may have a negative height.
    Polygon(const Rect& area, const Rect& uv, const Transform& toPixels);

    // Keeps what `toRect` maps into `rect`. Good for three cuts.
    void cutTo(const Rect& rect, const Transform& toRect = {});

    bool isEmpty() const { return count_ < 3; }
    std::span<const Corner> corners() const { return {corners_.data(), count_}; }

private:
    // Keeps the side on which dot(normal, position) + offset is not negative.
    void cut(Vec2 normal, float offset);

    std::array<Corner, 16> corners_;
    std::size_t count_ = 4;
};

} // namespace kelp
