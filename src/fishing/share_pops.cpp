/*
 * Builds the phrase and the picture for three kinds of share window. The first two hand a
 * background and layers to the base's CreateShareImage. The bucket's result instead takes a
 * finished photograph, or blends one from sprites and their nodes in its own overload.
 */
#include "fishing/share_pops.h"

#include "engine/common.h"
#include "frame/pictures.h"
#include "frame/util.h"

#include <algorithm>

namespace kelp {

namespace {

// Animals and finds are drawn for a tank, so they are enlarged to fill the picture.
float enlargement(const Sprite& sprite) {
    // The tightest limit wins, so the proportions stay. A 90 by 90 sprite gives 3, 2 and 4 and is
    // doubled; a 30 by 30 one gives 9, 6 and 4 and stops at 4.
    return std::min({270.0f / sprite.width(), 180.0f / sprite.height(), 4.0f});
}

} // namespace

void NewSharePop::SetFish(const std::string& fishName, const Sprite& fishSp, bool isPrint) {
    setPhrase(fmt::format("I caught {}!", MyUtil::withArticle(fishName)));
    const Sprite background = Sprite::named("share_new_catch");
    const Layer stamp{Sprite::named("share_new_stamp"), 117, -50};
    if (!isPrint) {
        CreateShareImage(background, {{fishSp, -4, 2, enlargement(fishSp)}, stamp});
        return;
    }
    // With the specks of paper where the ink did not take, as on the card.
    const Sprite print = Sprite::fromPicture(MyUtil::inked(fishSp.toPicture(enlargement(fishSp)), printInk));
    // The print was already enlarged before inking, so its layer names no scale.
    CreateShareImage(background, {{print, -4, 2}, {Sprite::named("print_grain"), -4, 2}, stamp});
}

void ObjeSharePop::SetItem(const std::string& itemName, const Sprite& fishSp) {
    setPhrase(fmt::format("I caught a Golden Boot and found {}!", MyUtil::withArticle(itemName)));
    CreateShareImage(Sprite::named("share_find"), {{fishSp, 3, 0, enlargement(fishSp)}});
}

void ResultSharePop::SetData(const Sprite& spIn, int count) {
    setPhrase(fmt::format("I caught {} {} out fishing!", count, count == 1 ? "animal" : "animals"));
    SetSprite(spIn);
}

void ResultSharePop::CreateShareImage(const std::vector<Sprite>& fishSps, const std::vector<Handle<Node>>& transList) {
    std::vector<Picture> layers{Sprite::named("share_new_catch").toPicture()};
    // One zero entry for the background, so that the same index means the same layer in all three
    // lists.
    std::vector<PixelPoint> corners(1);
    std::vector<float> rotations(1);
    const PixelPoint size{layers.front().width(), layers.front().height()};
    for (std::size_t i = 0; i < fishSps.size(); ++i) {
        const Picture& animal = layers.emplace_back(fishSps[i].toPicture());
        const Node& place = *transList.at(i);
        // Nodes are placed from the middle, the blend from a corner. On a sheet 400 wide, an
        // animal 60 wide at x 50 starts at 200 + 50 - 30 = 220.
        corners.push_back({size.x / 2 + static_cast<int>(place.x()) - animal.width() / 2,
                           size.y / 2 + static_cast<int>(place.y()) - animal.height() / 2});
        rotations.push_back(place.rotation());
    }
    setPicture(MyUtil::CreateTextureBlend(size, layers, corners, rotations));
}

} // namespace kelp
