#pragma once

#include "engine/assets/atlas_file.h"
#include "engine/assets/picture.h"
#include "engine/core/math.h"

#include <memory>

namespace kelp {

// What stands behind a Sprite: an entry of an atlas, or a picture made while the game runs. Its pixels come in levels,
// each twice as fine as the one below; levels under 0 are made by halving.
struct SpriteData {
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    SpriteData(std::shared_ptr<const AtlasFile> atlas, const AtlasEntry& entry);
    SpriteData(Picture picture, float pixelsPerUnit);

    bool isSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
    // The coarsest level that has at least that many pixels to a unit, or else the finest.
    int levelFor(float pixelsPerUnit) const;
    Bitmap pixels(int level) const;

    // Never used again in this process, so that caches need not hear of a sprite's end.
    const std::uint64_t id = nextId();
    std::string name;
    Rect rect;
    Borders slice;
    Picture picture;

private:
    static std::uint64_t nextId();

    std::shared_ptr<const AtlasFile> atlas_;
    std::span<const AtlasEntry::Level> levels_;
    float levelZeroDetail_ = 1.0f;
};

} // namespace kelp
