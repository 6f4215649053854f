/*
 * Draws the planned sprites and writes them into one atlas file.
 */
#pragma once

#include "baker/sprite_plan.h"

namespace kelp::baker {

void bakeAtlas(const std::filesystem::path& out, const std::vector<SpritePlan>& sprites);

} // namespace kelp::baker
