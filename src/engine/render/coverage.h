#pragma once

#include "engine/assets/bitmap.h"

#include <span>

namespace kelp {

// A rectangle of a picture, in fractions of its width and height from the top left.
struct Patch {
    float left = 0, top = 0, right = 1, bottom = 1;
    bool isOpaque = false;
};

// Software GL pays for every pixel that a quad covers, so a picture is drawn as patches: its empty parts are left out
// and its solid parts need no blending.
std::vector<Patch> findPatches(const Bitmap& bitmap);

// The same for a panel, whose patches are the cells between the given cuts (fractions, from 0 to 1).
std::vector<Patch> findPatches(const Bitmap& bitmap, std::span<const float> columns, std::span<const float> rows);

} // namespace kelp
