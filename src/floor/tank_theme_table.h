#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace kelp {

struct Decoration {
    int code;
    Vec2 position;
};

// What a theme puts into a tank. Later decorations are drawn on top.
struct TankScenery {
    int theme;
    int light; // 0xRRGGBB
    std::vector<Decoration> small;
    std::vector<Decoration> middle;

    // For a number that is no theme: the default water with nothing in it.
    static const TankScenery& of(int theme);

    std::string backdropSprite(bool isMiddle) const;
};

// These two are a pair that stands in front of the animals. They share a picture, which the right one mirrors.
inline constexpr int leftOfPair = 130;
inline constexpr int rightOfPair = 133;

// A code that is not known gets the picture of code 1.
std::string decorationSprite(int code);

} // namespace kelp
