#include "engine/render/coverage.h"

#include <algorithm>
#include <cmath>

namespace kelp {
namespace {

constexpr int smallestCell = 32, mostCells = 16;

enum class Cover { Empty, Partial, Solid };

Cover coverOf(const Bitmap& bitmap, const Patch& patch) {
    // Filtering reaches one pixel beyond the patch.
    const int left = std::max(int(patch.left * float(bitmap.width)) - 1, 0);
    const int top = std::max(int(patch.top * float(bitmap.height)) - 1, 0);
    const int right = std::min(int(std::ceil(patch.right * float(bitmap.width))) + 1, bitmap.width);
    const int bottom = std::min(int(std::ceil(patch.bottom * float(bitmap.height))) + 1, bitmap.height);
    std::uint8_t any = 0, all = 255;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row = bitmap.at(0, y);
        for (int x = left; x < right; ++x) {
            any |= row[4 * x + 3];
            all &= row[4 * x + 3];
        }
        if (any != 0 && all != 255)
            return Cover::Partial;
    }
    return any == 0 ? Cover::Empty : Cover::Solid;
}

std::vector<float> evenCuts(int pixels) {
    const int cells = pixels < 4 * smallestCell ? 1 : std::min(pixels / smallestCell, mostCells);
    std::vector<float> cuts;
    for (int i = 0; i <= cells; ++i)
        cuts.push_back(float(i) / float(cells));
    return cuts;
}

// Joins each patch to an earlier one where `extend` can grow that over it.
template <class Extend>
std::vector<Patch> joined(const std::vector<Patch>& patches, Extend extend) {
    std::vector<Patch> result;
    for (const Patch& patch : patches)
        if (std::none_of(result.rbegin(), result.rend(),
                         [&](Patch& earlier) { return earlier.isOpaque == patch.isOpaque && extend(earlier, patch); }))
            result.push_back(patch);
    return result;
}

bool extendRight(Patch& patch, const Patch& next) {
    if (patch.top != next.top || patch.right != next.left)
        return false;
    patch.right = next.right;
    return true;
}

bool extendDown(Patch& patch, const Patch& next) {
    if (patch.left != next.left || patch.right != next.right || patch.bottom != next.top)
        return false;
    patch.bottom = next.bottom;
    return true;
}

} // namespace

std::vector<Patch> findPatches(const Bitmap& bitmap) {
    return joined(joined(findPatches(bitmap, evenCuts(bitmap.width), evenCuts(bitmap.height)), extendRight),
                  extendDown);
}

std::vector<Patch> findPatches(const Bitmap& bitmap, std::span<const float> columns, std::span<const float> rows) {
    std::vector<Patch> patches;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            Patch patch{columns[column - 1], rows[row - 1], columns[column], rows[row]};
            const Cover cover = coverOf(bitmap, patch);
            patch.isOpaque = cover == Cover::Solid;
            if (cover != Cover::Empty)
                patches.push_back(patch);
        }
    }
    return patches;
}

} // namespace kelp
