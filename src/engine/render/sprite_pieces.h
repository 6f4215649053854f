#pragma once

#include "engine/assets/sprite_data.h"
#include "engine/core/color.h"
#include "engine/render/texture_cache.h"

namespace kelp {

// A sprite stretched over an area, as the quads that draw it. Keep one and reuse it: it holds on to its memory.
struct SpritePieces {
    struct Piece {
        Rect area;
        Rect uv;
        bool isOpaque = false;
        // Its colour, if it has only one.
        std::optional<Color> plain;
    };

    // Loads the sprite at the detail that it needs under `toPixels`.
    void arrange(const SpriteData& sprite, const Rect& area, const Transform& toPixels, TextureCache& textures);

    bool mayOversample = false;
    unsigned texture = 0;
    std::vector<Piece> pieces;
};

// The texture coordinates of a patch, from its lower-left corner.
Rect uvOf(const Texels& texels, const Patch& patch = {});

} // namespace kelp
