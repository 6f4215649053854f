#include "engine/render/sprite_pieces.h"

#include <algorithm>

namespace kelp {
namespace {

// Below this many screen pixels, patches save less than their extra quads cost.
constexpr float smallestPatchedArea = 64 * 64;
// A sprite drawn between pixels goes soft unless its level is finer than the screen needs. That shows only where a unit
// is about one pixel or less, and a backdrop cannot afford it.
constexpr float largestOversampledArea = 256 * 256, finestOversampledDetail = 1.2f;

// One axis of a sprite: where it is cut, as fractions, and where those cuts land.
struct Axis {
    std::array<float, 4> cuts;
    std::array<float, 4> stops;

    Axis(float length, float near, float far, float start, float end, float borderScale) {
        const float toward = end > start ? borderScale : -borderScale;
        // The middle needs some width, even between borders that meet.
        const float farCut = std::max(1 - far / length, 1e-4f);
        cuts = {0, std::min(near / length, farCut - 1e-4f), farCut, 1};
        stops = {start, start + near * toward, end - far * toward, end};
    }

    float at(float fraction) const {
        for (std::size_t i = 0; i < cuts.size(); ++i)
            if (fraction == cuts[i])
                return stops[i];
        return mix(stops[1], stops[2], (fraction - cuts[1]) / (cuts[2] - cuts[1]));
    }

    // A stretched middle keeps half a pixel away from the borders, or filtering would smear them into it.
    void inset(float& from, float& to, int pixels) const {
        if (from != cuts[1] || to != cuts[2] || (from == 0 && to == 1))
            return;
        const float margin = std::min(0.5f / float(pixels), (to - from) / 2);
        from += margin;
        to -= margin;
    }
};

// An area too small for the borders shrinks them all alike, so that round corners stay round.
float borderScaleOf(const SpriteData::Borders& slice, const Rect& area) {
    const auto fitting = [](float borders, float room) { return borders > room ? room / borders : 1.0f; };
    return std::min(fitting(slice.left + slice.right, area.width), fitting(slice.top + slice.bottom, area.height));
}

int levelOf(const SpriteData& sprite, const Rect& area, const Transform& toPixels, bool mayOversample) {
    const SpriteData::Borders& slice = sprite.slice;
    const float stretchX = slice.left + slice.right > 0 ? 1 : area.width / sprite.rect.width;
    const float stretchY = slice.top + slice.bottom > 0 ? 1 : area.height / sprite.rect.height;
    const float needed = std::max(toPixels.xAxis.length() * stretchX, toPixels.yAxis.length() * stretchY);
    const bool oversamples = mayOversample && needed < finestOversampledDetail &&
                             sprite.rect.width * sprite.rect.height <= largestOversampledArea;
    return sprite.levelFor(needed * (oversamples ? 1.3f : 0.9f));
}

std::optional<Color> plainColorOf(const Patch& patch) {
    if (!patch.plain)
        return {};
    const auto [r, g, b, a] = *patch.plain;
    return Color{float(r) / float(a), float(g) / float(a), float(b) / float(a), float(a) / 255};
}

} // namespace

Rect uvOf(const Texels& texels, const Patch& patch) {
    return Rect::fromEdges(texels.u + patch.left * texels.uSpan, texels.v + patch.bottom * texels.vSpan,
                           texels.u + patch.right * texels.uSpan, texels.v + patch.top * texels.vSpan);
}

void SpritePieces::arrange(const SpriteData& sprite, const Rect& area, const Transform& toPixels,
                           TextureCache& textures) {
    const float borderScale = borderScaleOf(sprite.slice, area);
    const Axis across(sprite.rect.width, sprite.slice.left, sprite.slice.right, area.left(), area.right(), borderScale);
    const Axis down(sprite.rect.height, sprite.slice.top, sprite.slice.bottom, area.top(), area.bottom(), borderScale);

    const int level = levelOf(sprite, area, toPixels, mayOversample);
    const TextureCache::Key key{sprite.id, std::uint64_t(level)};
    Texels* texels = textures.find(key);
    if (!texels) {
        const Bitmap bitmap = sprite.pixels(level);
        texels = &textures.add(key, bitmap);
        texels->patches = sprite.isSliced() ? findPatches(bitmap, across.cuts, down.cuts) : findPatches(bitmap);
    }

    texture = texels->texture;
    pieces.clear();
    // Patches of different sizes would show cracks between them when turned.
    const bool isUpright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
    const bool isLarge = std::abs(toPixels.determinant()) * area.width * area.height >= smallestPatchedArea;
    if (!sprite.isSliced() && !(isUpright && isLarge)) {
        pieces.push_back({area, uvOf(*texels)});
        return;
    }
    for (Patch patch : texels->patches) {
        const Rect part =
            Rect::fromEdges(across.at(patch.left), down.at(patch.bottom), across.at(patch.right), down.at(patch.top));
        across.inset(patch.left, patch.right, texels->width);
        down.inset(patch.top, patch.bottom, texels->height);
        if (!part.isEmpty())
            pieces.push_back({part, uvOf(*texels, patch), patch.isOpaque, plainColorOf(patch)});
    }
}

} // namespace kelp
