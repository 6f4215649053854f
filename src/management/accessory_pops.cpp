/*
 * Takes an accessory from its detail pop through a rewarded video to the unboxing. SetData
 * prepares a pop before ShowWindow opens it. The reward callback stores the accessory as obtained
 * and sets getPopFlg; onStep waits until the video is gone, then opens AcceGetPop and closes the
 * detail pop. AcceGetPop plays a timed sequence and leaves in toBt whether the player wants to
 * decorate next.
 */
#include "management/accessory_pops.h"

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "data/status_manager.h"
#include "frame/sound_manager.h"
#include "management/accessory_views.h"
#include "management/animal_pictures.h"
#include "management/gift_share_pops.h"
#include "platform/clock.h"
#include "ui/widgets.h"

namespace kelp {

namespace {
constexpr std::array serifs{"Nice",   "Want one!", "Alright", "Not bad", "Buy one?", "Bargain", "Hmmm",
                            "Buy it", "Good eye",  "Gimme",   "Not bad", "Chic",     "Niiice"};
} // namespace

// ---- The detail pop

void AcceSubPop::setUp() {
    raisesClosedAsFadeBegins = true;
    bindButton(CloseButton2, &AcceSubPop::OnCloseButton);
    bindButton(ADButton, &AcceSubPop::PlayReword);
}

// Fills one of two halves: the condition still to meet, or the animal's pitch with the video
// button. index is kept for the reward, which arrives later.
void AcceSubPop::SetData(bool isLock, int indexIn) {
    index = indexIn;
    const AcceData& data = Pro::Instance().acceDatas[index];
    showLargeAccessory(index, *ItemImage, *NameText);
    ItemImage->setColor(accessoryColor(isLock ? ACCESSORY_LOCKED : ACCESSORY_UNLOCKED));
    LockItem->setShown(isLock);
    ADItem->setShown(!isLock);
    if (isLock) {
        LockText1->setText(fmt::format("Catch {} kinds of", data.condi));
        // Shows how many kinds are still missing: condi 10 with 7 found gives 3.
        LockText2->setText(std::to_string(data.condi - StatusManager::Instance().GetFishFindNum()));
    } else {
        CharaImage->setSprite(animalSprite(data.fishIndex));
        SerifText->setText(randomEntry(serifs));
    }
}

void AcceSubPop::PlayReword() {
    video.play("Accessory", [this] { RewordCallback(); });
}

// Records and saves the purchase at once, so it doesn't depend on the unboxing being shown. The
// window change is left to onStep, since the video may still cover the screen.
void AcceSubPop::RewordCallback() {
    StatusManager& sm = StatusManager::Instance();
    sm.SetAcceStat(index, ACCESSORY_OBTAINED);
    sm._save("アクセ買った");
    getPopFlg = true;
}

void AcceSubPop::onStep() {
    if (!getPopFlg || AdManager::Instance().IsPlayingRewardedAd())
        return;
    // Cleared first, so the unboxing opens once per reward and not again on the next step.
    getPopFlg = false;
    getPop->SetData(index);
    getPop->ShowWindow();
    CloseWindow();
}

// ---- The unboxing

void AcceGetPop::setUp() {
    closeSound = "";
    raisesClosedAsFadeBegins = true;
    bindButton(ToBTButton, &AcceGetPop::OnToBTButton);
    bindButton(ShareButton, &AcceGetPop::OnShareButton);
}

void AcceGetPop::SetData(int indexIn) {
    showLargeAccessory(indexIn, *ItemImage, *NameText);
    // Flooring local time to days gives the player's own calendar date. The 5th of March reads
    // 3/5, without leading zeros.
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(localNow()));
    DayText->setText(fmt::format("{}/{}", static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day())));
}

void AcceGetPop::ShowWindow() {
    // A refused opening returns before anything is reset, so a running sequence and its toBt are
    // left untouched.
    if (!beginOpening())
        return;
    toBt = 0;
    Box->setPosition({418.0f, -111.0f});
    Box->show();
    BoxItem2->hide();
    ItemObj->hide();
    // The parcel slides in until 0.86, hops 9 units up and back, then the two lid pictures
    // cross-fade. The accessory rises to 341 and settles at 310. Box and BoxItem2 drop by the same
    // 165 units (-111 to -276 and -52 to -217) over the same time, which keeps the front aligned
    // with the parcel. The last fade ends at 3.00, and only then is isPopAnimationNow cleared.
    Sequence(*Pop)
        .delay(0.5f)
        .at(0.00f, fade(BG, 1.0f, 0.4f).from(0.0f).linear().onComplete([] { playSE("AcceSE1"); }))
        .at(0.50f, moveX(Box, 0.0f, 0.36f).linear())
        .at(0.86f, moveY(Box, -102.0f, 0.06f).linear())
        .at(0.92f, moveY(Box, -111.0f, 0.06f).linear().onComplete([this] { BoxItem2->show(); }))
        .at(1.26f, fade(Box_Futa1, 0.0f, 0.13f).from(1.0f).linear())
        .at(1.33f, fade(Box_Futa2, 1.0f, 0.13f).from(0.0f).linear())
        .callAt(1.6f, [this] { ItemObj->show(); })
        .at(1.60f, scale(ItemObj, 1.0f, 0.2f).from(0.5f).linear().onComplete([] { playSE("AcceSE2"); }))
        .at(1.60f, moveY(ItemObj, 341.0f, 0.36f).from(-56.33f).linear())
        .at(1.76f, moveY(BoxItem2, -217.0f, 0.36f).from(-52.0f).linear())
        .at(1.76f, moveY(Box, -276.0f, 0.36f).linear())
        .at(1.96f, moveY(ItemObj, 310.0f, 0.36f).linear())
        .at(1.96f, fade(ItemBase, 1.0f, 0.26f).from(0.0f).linear())
        .at(2.00f, fade(Box, 0.0f, 0.16f).from(1.0f).linear().onComplete([this] { Box->hide(); }))
        .at(2.00f, fade(BoxItem2, 0.0f, 0.16f).from(1.0f).linear())
        .at(2.23f, fade(DetailItem, 1.0f, 0.3f).from(0.0f).linear())
        .at(2.70f, fade(UIs, 1.0f, 0.3f).from(0.0f).linear())
        .onComplete([this] { isPopAnimationNow = false; });
}

void AcceGetPop::OnToBTButton() {
    // Set before CloseWindow, because Closed is raised as the fade begins and the book reads toBt
    // then.
    toBt = 1;
    CloseWindow();
}

void AcceGetPop::OnShareButton() {
    // Takes name and picture from what is on display, so the share follows the last SetData.
    sharePop->SetItem(NameText->text(), ItemImage->sprite());
    sharePop->ShowWindow();
}

void AcceGetPop::onClosing() {
    SoundManager::Instance().SetBGMClip(1.0f);
}

} // namespace kelp
