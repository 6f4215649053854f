#pragma once

#include "baker/sprite_plan.h"

namespace kelp::baker {

// Draws the sprites in labelled rows, `scale` pixels to a unit. What does not fit on one page goes to OUT-2.png and so
// on. Returns the files written.
std::vector<std::filesystem::path> writeContactSheet(const std::filesystem::path& out,
                                                     const std::vector<SpritePlan>& sprites, float scale);

} // namespace kelp::baker
