#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

// What a player would see and could touch in the running game. Points are stage units from the screen's centre.
namespace kelp::screen {

struct Target {
    std::string path;
    Vec2 point;
};

// Every hit area that is topmost somewhere on the screen, with such a point, front to back.
std::vector<Target> targets();

// Where to touch the shown node whose path ends with `name`, in whole names; of several, the first in the tree that can
// be reached. A node without a hit area stands for those below it.
struct Aim {
    Vec2 point;
    // Why it cannot be touched; empty if it can.
    std::string obstacle;
};
Aim aimAt(std::string_view name);

// The texts that are shown, not transparent and on the screen, back to front, without markup. One that opaque pictures
// cover wholly is left out; one that shows through a pop's backdrop is not.
std::vector<std::string> texts();

} // namespace kelp::screen
