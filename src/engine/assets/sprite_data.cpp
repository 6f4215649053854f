/*
 * Gives a sprite's pixels at a level of detail, read from an atlas or made from a picture.
 */
#include "engine/assets/sprite_data.h"

#include <algorithm>

namespace kelp {

// originY counts down from the top edge: with a height of 40 and an originY of 10, the rect runs
// from -30 to 10.
SpriteData::SpriteData(std::shared_ptr<const AtlasFile> atlas, const AtlasEntry& entry)
    : name(entry.name), rect{-entry.originX, entry.originY - entry.height, entry.width, entry.height},
      slice{entry.slice[0], entry.slice[1], entry.slice[2], entry.slice[3]}, atlas_(std::move(atlas)),
      levels_(entry.levels) {}

SpriteData::SpriteData(Picture source, float pixelsPerUnit)
    : rect(Rect::centered({}, Vec2{float(source.width()), float(source.height())} / pixelsPerUnit)),
      picture(std::move(source)), levelZeroDetail_(pixelsPerUnit) {}

std::uint64_t SpriteData::nextId() {
    static std::uint64_t last = 0;
    return ++last;
}

int SpriteData::levelFor(float pixelsPerUnit) const {
    // Halving would smear a panel's borders into its middle.
    const int coarsest = isSliced() ? 0 : -4;
    // A picture has no levels_, so it starts at 0.
    int level = std::max(int(levels_.size()) - 1, 0);
    // With detail 1, levels 0 to 2 and 1.5 wanted, level 1 offers 2 and is taken; level 0 offers
    // only 1.
    while (level > coarsest && std::ldexp(levelZeroDetail_, level - 1) >= pixelsPerUnit)
        --level;
    return level;
}

Bitmap SpriteData::pixels(int level) const {
    if (level == -1 && !atlas_)
        return picture.toHalvedBitmap();
    if (level < 0)
        return pixels(level + 1).halved();
    return atlas_ ? atlas_->read(levels_[level]) : picture.toBitmap();
}

} // namespace kelp
