#pragma once

#include "engine/core/math.h"
#include "frame/util.h"

namespace kelp {

// A place at a tank where a visitor can stand.
struct DispPosition {
    DispPosition(float x, float y, MyUtil::DIR dirIn) : position{x, y}, dir(dirIn) {}

    bool operator==(const DispPosition&) const = default;

    // In the tank's units.
    Vec2 position;
    // The side of the tank on which it lies.
    MyUtil::DIR dir;
};

} // namespace kelp
