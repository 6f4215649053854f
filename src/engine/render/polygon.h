#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>

namespace kelp {

// A quad on its way to the screen, which stays convex however it is cut. Cutting geometry is how clips, gauges and the
// edges of masks are done: it breaks no batch and saves the pixels that it removes.
class Polygon {
public:
    explicit Polygon(const Rect& area, const Transform& toPixels = {});

    // Keeps what `toRect` maps into `rect`. Good for cuts in three different spaces.
    void cutTo(const Rect& rect, const Transform& toRect = {});

    bool isEmpty() const { return count_ < 3; }
    // Whether it is a rectangle along the axes.
    bool isUpright() const;
    Rect bounds() const;
    float area() const;
    std::span<const Vec2> corners() const { return {corners_.data(), count_}; }

private:
    // Keeps the side on which dot(normal, corner) + offset is not negative.
    void cut(Vec2 normal, float offset);

    std::array<Vec2, 16> corners_;
    std::size_t count_ = 4;
};

} // namespace kelp
