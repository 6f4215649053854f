/*
 * Finds the parts of a bitmap that are worth drawing, as patches in fractions of its size, and
 * notes which are opaque or of a single colour. Both forms of findPatches() use survey() to read
 * the pixels and leave out what is fully transparent. The first lays an even grid and joins
 * matching cells; the second keeps to the cuts it is given and joins nothing.
 */
#include "engine/render/coverage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace kelp {
namespace {

constexpr int smallestCell = 16, mostCells = 32;
// Built from bytes in memory order, as survey() reads its pixels, so it fits either byte order.
constexpr std::uint32_t alphaBits = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{0, 0, 0, 255});

// The pixels that are read to draw from one fraction to another, when filtering reaches that far beyond them.
std::pair<int, int> pixelsRead(float from, float to, int length, int reach) {
    // The slack keeps a rounding error from pulling in another pixel. From 0.25 to 0.5 of 64
    // pixels with a reach of 1, the result is 15 to 33, the end not included; it holds at least
    // one pixel.
    constexpr float slack = 1e-3f;
    const int first = std::clamp(int(from * float(length) + slack) - reach, 0, length - 1);
    return {first, std::clamp(int(std::ceil(to * float(length) - slack)) + reach, first + 1, length)};
}

// Adds the patch, unless it is empty.
void survey(const Bitmap& bitmap, Patch patch, int reachX, int reachY, std::vector<Patch>& patches) {
    const auto [left, right] = pixelsRead(patch.left, patch.right, bitmap.width, reachX);
    const auto [top, bottom] = pixelsRead(patch.top, patch.bottom, bitmap.height, reachY);
    std::uint32_t any = 0, all = ~0U;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, bitmap.at(x, y), sizeof pixel);
            any |= pixel;
            all &= pixel;
        }
    }
    if ((any & alphaBits) == 0)
        return;
    patch.isOpaque = (all & alphaBits) == alphaBits;
    // The OR and the AND of all pixels agree when every pixel is the same.
    if (any == all)
        patch.plain = std::bit_cast<std::array<std::uint8_t, 4>>(all);
    patches.push_back(patch);
}

std::vector<float> evenCuts(int pixels) {
    // 100 pixels make 6 cells, anything under 32 a single one, and from 512 on the count stays at
    // 32.
    const int cells = std::clamp(pixels / smallestCell, 1, mostCells);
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
        if (std::none_of(result.rbegin(), result.rend(), [&](Patch& earlier) {
                // extend() has to come last, because it changes the earlier patch when it
                // succeeds.
                return earlier.isOpaque == patch.isOpaque && earlier.plain == patch.plain && extend(earlier, patch);
            }))
            result.push_back(patch);
    return result;
}

bool extendRight(Patch& patch, const Patch& next) {
    // Comparing floats exactly works here, since neighbouring cells take their edges from the same
    // cut.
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
    const std::vector<float> columns = evenCuts(bitmap.width), rows = evenCuts(bitmap.height);
    std::vector<Patch> cells;
    for (std::size_t row = 1; row < rows.size(); ++row)
        for (std::size_t column = 1; column < columns.size(); ++column)
            survey(bitmap, {columns[column - 1], rows[row - 1], columns[column], rows[row]}, 1, 1, cells);
    // Cells grow into strips along a row first, then strips of equal width and kind are stacked. A
    // transparent cell left a gap, which ends the strip.
    return joined(joined(cells, extendRight), extendDown);
}

std::vector<Patch> findPatches(const Bitmap& bitmap, const std::array<float, 4>& columns,
                               const std::array<float, 4>& rows) {
    // The middle is drawn so that filtering stays inside it.
    constexpr std::array reach{1, 0, 1};
    std::vector<Patch> cells;
    for (std::size_t row = 0; row < reach.size(); ++row)
        for (std::size_t column = 0; column < reach.size(); ++column)
            survey(bitmap, {columns[column], rows[row], columns[column + 1], rows[row + 1]}, reach[column], reach[row],
                   cells);
    return cells;
}

} // namespace kelp
