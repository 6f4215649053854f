/*
 * Loads the sprites of an animal on SetType and steps through them every half second or so.
 * Nothing moves until a type has been set, or after SetStop.
 */
#include "presentation/fish_image.h"

#include "data/pro.h"
#include "engine/common.h"

namespace kelp {

void FishImage::SetType(int type) {
    fishType = type;
    sizeType = Pro::Instance().GetFishSizeType(type);
    sprites.clear();
    for (const std::string& name : Pro::Instance().GetFishSpriteNames(type))
        sprites.push_back(Sprite::named(name));
    curFrame = 0;
    // at() throws for an animal without sprites, which also keeps the modulo in changeForm from
    // dividing by zero.
    image->setSprite(sprites.at(0));
}

void FishImage::onStep() {
    constexpr float changeFormTime = 0.5f;
    if (fishType == -1 || isStopped)
        return;
    deltaSum += frameSeconds;
    if (deltaSum > changeFormTime) {
        deltaSum = 0.0f;
        changeForm();
    }
}

void FishImage::changeForm() {
    // Its second frame is puffed up.
    constexpr int porcupinefish = 25;
    const bool keepsStill = sizeType == 5 || sizeType == 7;
    if (fishType == porcupinefish || keepsStill)
        return;
    // Wraps to the first frame: two sprites give 0, 1, 0, and a single one stays put.
    curFrame = (curFrame + 1) % sprites.size();
    image->setSprite(sprites[curFrame]);
}

} // namespace kelp
