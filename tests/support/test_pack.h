#pragma once

#include "engine/assets/atlas_file.h"
#include "engine/assets/picture.h"

#include <functional>

namespace kelp {

// A sprite for a hand-made pack. `paint` gets a point in units from the upper-left corner.
PackedSprite paintSprite(AtlasEntry entry, const std::function<Pixel(float x, float y)>& paint, int detail = 2);

// Writes `packs/<name>/` with one atlas, `all.atlas`, under the asset folder.
void writePack(const std::filesystem::path& assetFolder, const std::string& name,
               const std::vector<PackedSprite>& sprites);

} // namespace kelp
