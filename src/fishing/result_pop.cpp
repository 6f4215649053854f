/*
 * Shows the catch as a strip of swimming animals, with buttons that lead home, back to fishing or
 * to further pops. SetHitList and SetSizeList come before ShowWindow, which works out the scroll
 * from the strip. The ad starts when the display has grown in, is stopped before the detail or
 * line pop opens, and starts again through that pop's Closed event.
 */
#include "fishing/result_pop.h"

#include "data/pro.h"
#include "fishing/detail_pop.h"
#include "fishing/fishing_scene.h"
#include "frame/sound_manager.h"
#include "frame/stage_controller.h"
#include "presentation/follow_pop.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr float spacing = 200.0f;

// Up to three animals stop about the middle; a longer strip stops at its last three.
float stripEnd(std::size_t count) {
    // Three animals end at -200 and so stand at -200, 0 and 200. Five end at -600, which puts the
    // last three at those same places. An empty strip counts as one and ends at 0.
    const float animals = static_cast<float>(std::max<std::size_t>(count, 1));
    return count > 3 ? spacing * (2 - animals) : spacing * (1 - animals) / 2;
}

} // namespace

void ResultPop::setUp() {
    bindClick(this, EndButton, &ResultPop::OnCloseButton);
    bindButton(RetryButton, &ResultPop::OnRetryButton);
    bindButton(DetailsButton, &ResultPop::OnDetailsButton);
    bindButton(LineButton, &ResultPop::OnLineButton);
    bindButton(ShareButton, &ResultPop::OnShareButton);
    linePop->Closed.subscribe(this, &ResultPop::ShowAD);
    detailPop->Closed.subscribe(this, &ResultPop::ShowAD);
}

void ResultPop::SetHitList(std::vector<int> list) {
    hitList = std::move(list);
    // Nodes and fishes are cleared together, since each Swimmer holds a handle to one of these
    // nodes.
    GetItems->destroyChildren();
    fishes.clear();
    for (const int animal : hitList) {
        const std::vector<std::string> names = Pro::Instance().GetFishSpriteNames(animal);
        // Needs at least one sprite name. With a single name both frames are the same, and the
        // animal just doesn't change as it swims.
        const std::array frames{Sprite::named(names.at(0)), Sprite::named(names.at(names.size() > 1 ? 1 : 0))};
        // fishes.size() is the index of the animal being added, so the first stands at 0, the next
        // at 200.
        Image& image = ui::picture(*GetItems, "Fish", "", {spacing * static_cast<float>(fishes.size()), 0.0f});
        ui::fitPicture(image, frames[0], {150.0f, 140.0f}, 2.2f);
        fishes.push_back({image, frames});
    }

    const std::string count = std::to_string(hitList.size());
    Title_HitCountText->setText(count);
    Title_HitCountText->node().setScaleX(count.size() > 2 ? 0.8f : 1.0f);
}

void ResultPop::ShowWindow() {
    if (!beginOpening())
        return;
    Sequence(*Pop)
        .at(0.00f, fade(BG, 1.0f, 0.5f).from(0.0f))
        .at(0.25f, moveY(Nami, -200.0f, 0.625f))
        .at(0.50f, scale(Display, 1.0f, 0.5f).from(0.0f).onComplete([this] { ShowAD(); }))
        .at(0.50f, moveY(Title, 528.5f, 0.65f))
        .at(0.50f, moveY(DetailsButton, 404.0f, 0.65f))
        .at(1.15f, moveY(DetailsButton, 412.0f, 0.1f))
        .at(1.25f, moveY(DetailsButton, 404.0f, 0.1f))
        .onComplete([this] { isPopAnimationNow = false; });
    scrollStrip();
}

void ResultPop::scrollStrip() {
    const float end = stripEnd(fishes.size());
    GetItems->setX(400.0f);
    // The time grows with the length of the strip: an end of -200 takes 840 / 1280 * 8 = 5.25
    // seconds, one of -600 takes 7.75.
    play(moveX(GetItems, end, (640.0f - end) / 1280.0f * 8.0f).linear()).delay(0.5f);
}

void ResultPop::onStep() {
    deltaTime += frameSeconds;
    if (deltaTime < 0.5f)
        return;
    deltaTime -= 0.5f;
    // One index for the whole strip, so all animals change frame together, every half second.
    curSAIdx = 1 - curSAIdx;
    for (const Swimmer& fish : fishes)
        fish.image->setSprite(fish.frames[curSAIdx]);
}

void ResultPop::ShowAD() {
    fs->ADStart_ResultPop();
}

void ResultPop::onClosing() {
    fs->ADStop_ResultPop();
}

void ResultPop::OnCloseButton() {
    stageController->ToPlay();
    SoundManager::Instance().stopFadeBGM(1.0f);
}

void ResultPop::OnRetryButton() {
    stageController->ToFishing();
    fs->ADStop_ResultPop();
}

void ResultPop::OnDetailsButton() {
    fs->ADStop_ResultPop();
    // The two lists are matched entry by entry, so they must come from the same catch.
    detailPop->SetHitList(hitList, sizeList);
    detailPop->ShowWindow();
}

void ResultPop::OnLineButton() {
    fs->ADStop_ResultPop();
    linePop->ShowWindow();
}

void ResultPop::OnShareButton() {
    fs->ShowResultSharePop();
}

} // namespace kelp
