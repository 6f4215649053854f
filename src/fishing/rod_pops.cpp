/*
 * Runs the recovery panel that slides along the shelf and the offer windows that trade a video for
 * rods. In both, a tap on the video button plays a placement, and the video's callback asks the
 * scene for the rods. The panel guards its slides with one flag, while the two offer windows
 * differ just in the placement and scene method given to their constructors.
 */
#include "fishing/rod_pops.h"

#include "engine/common.h"
#include "fishing/fishing_scene.h"

namespace kelp {

namespace {
// Where the closed panel hides.
constexpr float offY = -476.0f;
} // namespace

void RodRecoverPop::onWake() {
    bindClick(this, ADButton, &RodRecoverPop::PlayReword);
}

void RodRecoverPop::ShowWindow() {
    if (isAnimationNow)
        return;
    isAnimationNow = true;
    isCloseWaiting = false;
    node().show();
    showMark(true);
    PopItems->setY(offY);
    play(moveY(PopItems, 0.0f, 0.5f)).onComplete([this] {
        // Cleared before the waiting close is served, because CloseWindow returns at once while
        // the flag is set.
        isAnimationNow = false;
        if (isCloseWaiting)
            CloseWindow();
    });
}

void RodRecoverPop::CloseWindow() {
    if (isAnimationNow)
        return;
    isAnimationNow = true;
    showMark(false);
    play(moveY(PopItems, offY, 0.5f)).onComplete([this] {
        isAnimationNow = false;
        node().hide();
    });
}

// During the opening CloseWindow does nothing, so the request stays in the flag until the slide
// completes. ShowWindow drops a request left over from a time when the panel was hidden.
void RodRecoverPop::closeWhenOpen() {
    isCloseWaiting = true;
    if (isOpen())
        CloseWindow();
}

void RodRecoverPop::PlayReword() {
    video.play("RodRecover", [this] { fs->ForceRecover(); });
}

void RodRecoverPop::showMark(bool isOn) const {
    Kaihuku_PopOnItem->setShown(isOn);
    Kaihuku_PopOffItem->setShown(!isOn);
}

void RodOfferPop::PlayReword() {
    video.play(placement, [this] { RewordCallback(); });
}

void RodOfferPop::RewordCallback() {
    showState(true);
    std::invoke(reward, *fs);
}

void RodOfferPop::showState(bool isRewarded) const {
    ADButton->setShown(!isRewarded);
    PreAD->setShown(!isRewarded);
    PostAD->setShown(isRewarded);
    // Once the video button is hidden, the close button moves to x 0.
    CloseButton->setX(isRewarded ? 0.0f : 161.25f);
    if (CloseButton_Text)
        CloseButton_Text->setText(isRewarded ? "Close" : "Cancel");
}

RodADRecoverPop::RodADRecoverPop() : RodOfferPop("RodRecover", &FishingScene::ForceRecoverPlaying) {}

PRodRecoverPop::PRodRecoverPop() : RodOfferPop("GoldRod", &FishingScene::ForceRecoverPlayingSp) {}

} // namespace kelp
