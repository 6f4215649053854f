#pragma once

#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"
#include "engine/core/color.h"

// Composing the pictures that the share pops hand over. Positions are pixels from the lower-left corner.
namespace kelp {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

namespace MyUtil {

// Lays the pictures over one another, each with its lower-left corner at its point. Only an opaque pixel makes the
// result opaque, so the first picture should be a full background. One that has no point is skipped.
Picture CreateTextureBlend(PixelPoint size, const std::vector<Picture>& textures,
                           const std::vector<PixelPoint>& points);
// Turns each picture first, and leaves its entry in `rotations` at 0. Without `alphas` nothing is faded.
Picture CreateTextureBlend(PixelPoint size, const std::vector<Picture>& textures, const std::vector<PixelPoint>& points,
                           std::vector<float>& rotations, const std::vector<float>& alphas = {});

// Counter-clockwise, in degrees, into a picture that is just large enough.
Picture RotateImage(const Picture& originTexture, float angle);
// The same in radians, by nearest pixel.
Picture rotateSquare(const Picture& originTexture, float phi);

// As the grey material draws it under this colour: each pixel's brightness in the colour, its alpha scaled by the
// colour's.
Picture inked(Picture picture, Color ink);

} // namespace MyUtil

namespace Texture2DExtensions {
inline Picture GetResized(Picture texture, int width, int height) {
    if (texture.width() == width && texture.height() == height)
        return texture;
    return texture.resized(width, height);
}
} // namespace Texture2DExtensions

namespace SpriteExtension {
// The sprite's own pixels, one to a stage unit.
inline Picture GetTextureSameSizeAsSprite(const Sprite& sprite) {
    return sprite.toPicture();
}
} // namespace SpriteExtension

// The middle of what the main camera sees, at 640 x 1120, without the banner and the other things that lie above every
// scene. Hide what should not be in it, and call it after `co_await endOfFrame()`.
Picture takeScreenshot();

} // namespace kelp
