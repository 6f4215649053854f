/*
 * Hands the sprite to the painter with a mirroring about the node's origin, which the bounds go
 * through as well.
 */
#include "engine/render/image.h"

#include "engine/render/painter.h"

namespace kelp {
namespace {

Transform flipOf(const Image& image) {
    return Transform::from({}, 0.0f, {image.flipX ? -1.0f : 1.0f, image.flipY ? -1.0f : 1.0f});
}

} // namespace

Rect Image::bounds() const {
    return flipOf(*this).bounds(mode == Mode::Native ? sprite_.rect() : node().rect());
}

void Image::draw(Painter& painter) const {
    // Tiling without a sprite takes the last branch, which fills the rectangle with the plain
    // colour.
    if (mode == Mode::Native)
        painter.drawSprite(sprite_, sprite_.rect(), flipOf(*this));
    else if (mode == Mode::Tile && sprite_)
        painter.drawTiled(sprite_, node().rect(), flipOf(*this));
    else
        painter.drawSprite(sprite_, node().rect(), flipOf(*this));
}

} // namespace kelp
