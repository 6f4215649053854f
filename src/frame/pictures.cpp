/*
 * Composes, turns and tints pictures pixel by pixel, and takes a picture of the screen.
 * CreateTextureBlend() turns each layer with RotateImage() and draws it onto one canvas in list
 * order, so later layers cover earlier ones. A layer's point places the corner of its turned copy,
 * whose size depends on the angle. takeScreenshot() works apart from these: it veils the upper
 * canvases, captures the camera's view and brings it to the stage's size.
 */
#include "frame/pictures.h"

#include "data/pro.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"
#include "frame/main_engine.h"
#include "ui/layers.h"

#include <algorithm>
#include <cmath>

namespace kelp {

namespace {

void drawOnto(Picture& canvas, const Picture& layer, PixelPoint at, float alpha) {
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            // Added in 64 bits, so a far-off point cannot overflow before the range test drops the
            // pixel.
            const std::int64_t column = std::int64_t{at.x} + x;
            const std::int64_t row = std::int64_t{at.y} + y;
            if (column < 0 || row < 0 || column >= canvas.width() || row >= canvas.height())
                continue;
            const Pixel source = layer.at(x, y);
            Pixel& target = canvas.at(static_cast<int>(column), static_cast<int>(row));
            const float opacity = clamp01(static_cast<float>(source.a) / 255.0f * alpha);
            // Nearly every pixel is one or the other.
            if (opacity == 0.0f || opacity == 1.0f) {
                target = opacity == 0.0f ? target : source;
                continue;
            }
            // With source.a 128 and alpha 0.5 the opacity is about 0.25, so a channel going from 0
            // to 200 becomes 50. The canvas's own alpha stays.
            const auto blend = [&](std::uint8_t from, std::uint8_t to) {
                return static_cast<std::uint8_t>(std::lround(mix(from, to, opacity)));
            };
            target = {blend(target.r, source.r), blend(target.g, source.g), blend(target.b, source.b), target.a};
        }
    }
}

} // namespace

Picture MyUtil::CreateTextureBlend(PixelPoint size, const std::vector<Picture>& textures,
                                   const std::vector<PixelPoint>& points) {
    // The other overload leaves out a picture that has no rotation, so each gets a zero.
    std::vector<float> rotations(textures.size());
    return CreateTextureBlend(size, textures, points, rotations);
}

Picture MyUtil::CreateTextureBlend(PixelPoint size, const std::vector<Picture>& textures,
                                   const std::vector<PixelPoint>& points, std::vector<float>& rotations,
                                   const std::vector<float>& alphas) {
    Picture canvas(size.x, size.y);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (i >= points.size() || i >= rotations.size() || (!alphas.empty() && i >= alphas.size())) {
            logError("Picture {} of a blend has no place, and is left out", i);
            continue;
        }
        // This clears the caller's entry, so a second call with the same vector draws the picture
        // unturned unless it is filled again.
        const float angle = std::exchange(rotations[i], 0.0f);
        drawOnto(canvas, RotateImage(textures[i], angle), points[i], alphas.empty() ? 1.0f : alphas[i]);
    }
    return canvas;
}

Picture MyUtil::RotateImage(const Picture& originTexture, float angle) {
    // The factor turns degrees into radians; zero skips the resampling.
    return angle == 0.0f ? originTexture : rotateSquare(originTexture, angle * 0.017453292f);
}

Picture MyUtil::rotateSquare(const Picture& originTexture, float phi) {
    // An infinite or NaN angle would give sizes that cannot be converted to int.
    if (!std::isfinite(phi))
        return originTexture;
    const float sine = std::sin(phi);
    const float cosine = std::cos(phi);
    const int w = originTexture.width();
    const int h = originTexture.height();
    const auto extent = [](float a, int across, float b, int up) {
        return static_cast<int>(
            std::lround(std::abs(a * static_cast<float>(across)) + std::abs(b * static_cast<float>(up))));
    };
    // The bounding box of the turned picture: 100 by 50 at 90 degrees becomes 50 by 100.
    Picture turned(extent(cosine, w, sine, h), extent(sine, w, cosine, h));

    // The pixel that it turns about, in whole pixels.
    const int centreX = w / 2;
    const int centreY = h / 2;
    // Where the first column and row lie from the pivot: in that example x0 is (50 - 100) / -2 -
    // 50 = -25 and y0 is -50.
    const int x0 = (turned.width() - w) / -2 - centreX;
    const int y0 = (turned.height() - h) / -2 - centreY;
    for (int i = 0; i < turned.height(); ++i) {
        for (int j = 0; j < turned.width(); ++j) {
            const auto t = static_cast<float>(y0 + i);
            const auto u = static_cast<float>(x0 + j);
            // Turns each target pixel back to its source, so the result has no holes; targets that
            // come from outside the original are not written.
            const int row = static_cast<int>(cosine * t - sine * u + static_cast<float>(centreY));
            const int column = static_cast<int>(sine * t + cosine * u + static_cast<float>(centreX));
            if (row >= 0 && row < h && column >= 0 && column < w)
                turned.at(j, i) = originTexture.at(column, row);
        }
    }
    return turned;
}

Picture MyUtil::inked(Picture picture, Color ink) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(clamp01(value) * 255)); };
    for (Pixel& pixel : picture.pixels()) {
        // The weights add up to 1, so white takes the ink's colour and black stays black: white
        // with ink.r 0.4 gives 102.
        const float brightness = (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) / 255;
        pixel = {toByte(brightness * ink.r), toByte(brightness * ink.g), toByte(brightness * ink.b),
                 toByte(static_cast<float>(pixel.a) / 255 * ink.a)};
    }
    return picture;
}

Picture takeScreenshot() {
    const Handle<Camera> camera = Camera::main();

    // Made transparent and not hidden, because hiding would end their tasks.
    std::vector<std::pair<Node*, float>> veiled;
    for (Canvas* canvas : sceneTree().root().findAllBelow<Canvas>()) {
        if (Node& node = canvas->node(); node.sorting().layer >= layer::Banner) {
            // Each alpha is kept, since the nodes need not have been fully opaque.
            veiled.emplace_back(&node, node.alpha());
            node.setAlpha(0.0f);
        }
    }
    Picture screen = camera->capture(static_cast<int>(ScreenResolution::X()), static_cast<int>(ScreenResolution::Y()));
    for (const auto& [node, alpha] : veiled)
        node->setAlpha(alpha);

    return Texture2DExtensions::GetResized(Pro::GetClippedTexture(std::move(screen)),
                                           static_cast<int>(MainEngine::stageWidth),
                                           static_cast<int>(MainEngine::stageHeight));
}

} // namespace kelp
