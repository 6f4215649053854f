#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace kelp {

class Image;
struct BonusItemData;

// Its own picture, or that of the animal that it is made after.
Sprite souvenirSprite(int souvenir);
// On two lines, if it has a second part.
std::string souvenirTitle(const BonusItemData& data);
// "Sales +10%".
std::string souvenirBonusText(const BonusItemData& data);

// A souvenir above its shadow. The pictures differ widely in size, so the node that holds both zooms to fill `box`.
struct SouvenirView {
    static SouvenirView build(Node& parent, Vec2 at, Vec2 box);

    Handle<Node> CharaImageBase;
    Handle<Image> CharaImage;
    Handle<Node> Shadow;
    Vec2 box;

    void show(int souvenir) const;
};

} // namespace kelp
