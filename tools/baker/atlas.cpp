/*
 * Rasterises planned sprites in parallel and writes them, in the order given, as one atlas file.
 */
#include "baker/atlas.h"

#include "baker/parallel.h"

#include "engine/assets/atlas_file.h"

#include <cmath>

namespace kelp::baker {
namespace {

PackedSprite pack(const SpritePlan& sprite) {
    // Whole multiples of the lowest detail, so that halving is exact.
    const int width = int(std::ceil(sprite.box.width)) * sprite.detail;
    // A box 10.2 units high at detail 4 becomes 11 * 4 = 44 pixels.
    const int height = int(std::ceil(sprite.box.height)) * sprite.detail;
    const Surface surface = rasterise(sprite, width, height);
    return {{.name = sprite.name,
             .width = sprite.box.width,
             .height = sprite.box.height,
             .originX = sprite.originX - sprite.box.x,
             .originY = sprite.originY - sprite.box.y,
             .slice = sprite.slice},
            Bitmap::fromCairo(cairo_image_surface_get_data(surface.get()), width, height),
            sprite.detail};
}

} // namespace

void bakeAtlas(const std::filesystem::path& out, const std::vector<SpritePlan>& sprites) {
    // Sized before the work starts, so that each task fills a slot of its own.
    std::vector<PackedSprite> packed(sprites.size());
    inParallel(sprites.size(), [&](std::size_t i) { packed[i] = pack(sprites[i]); });
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(out).parent_path());
    writeAtlas(out, packed);
}

} // namespace kelp::baker
