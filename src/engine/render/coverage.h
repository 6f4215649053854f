#pragma once

#include "engine/assets/bitmap.h"

#include <array>
#include <optional>

namespace kelp {

// A rectangle of a picture, in fractions of its width and height from the top left.
struct Patch {
    float left = 0, top = 0, right = 1, bottom = 1;
    bool isOpaque = false;
    // The bytes of its pixels, if they are all alike.
    std::optional<std::array<std::uint8_t, 4>> plain;
};

// Software GL pays for every pixel that a quad covers, and seven times as much with a texture. So a picture is drawn as
// patches: its empty parts are left out, its plain parts need no texture, and its solid parts hide what is behind them.
std::vector<Patch> findPatches(const Bitmap& bitmap);

// The same for a panel, whose patches are the nine cells between the given cuts (fractions, from 0 to 1).
std::vector<Patch> findPatches(const Bitmap& bitmap, const std::array<float, 4>& columns,
                               const std::array<float, 4>& rows);

} // namespace kelp
