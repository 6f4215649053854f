/*
 * Fills one stage card from the game data and the player's status. SetStageNo loads what belongs
 * to the stage, then RefleshStat reads its status and SetState picks the look, the texts and the
 * price. After that, onStep watches the money while the stage is for sale, and
 * StartReleaseAnimation reads the status again under a flash. The stored stage number, status and
 * price link these steps, so SetStageNo has to come first.
 */
#include "fishing/stage_card.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "fishing/catch_booking.h"
#include "fishing/fishing_scene.h"
#include "frame/click_bindings.h"
#include "frame/sound_manager.h"
#include "management/animal_pictures.h"
#include "ui/amounts.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// Large animals would not fit, and those that live in the sand would float.
bool suitsCard(int animal) {
    const int sizeType = Pro::Instance().GetFishSizeType(animal);
    return sizeType != 4 && sizeType != 8;
}

} // namespace

void FStageItem::onWake() {
    bindClick(this, FishesButton, &FStageItem::OnFishesButton);
}

void FStageItem::SetStageNo(int stageNoIn) {
    if (stageNoIn > Pro::FISHING_STAGE_NUM)
        return;
    stageNo = stageNoIn;
    showAnimals();
    LevelText->setText(std::to_string(Pro::Instance().GetFStageReqLevel(stageNo)));
    StageImg->setSprite("ステージイラスト_" + Pro::GetFStageImgName(stageNo));
    ObjeMark->setShown(StatusManager::Instance().GetObjeAvail(stageNo) == 1);
    RefleshStat();
}

void FStageItem::showAnimals() {
    const std::vector<int> animals = Pro::Instance().GetGettableFishList(stageNo);
    std::size_t pictured = 0;
    std::size_t owned = 0;
    // The whole list counts towards completion, but the images go to the first animals that suit
    // the card. With 5 of 8 owned the text is "5/8" and the mark stays hidden.
    for (const int animal : animals) {
        if (isOwned(animal))
            ++owned;
        if (pictured < FishImages.size() && suitsCard(animal)) {
            Image& image = *FishImages[pictured++];
            SetFishImage(image, animal);
            // Animals not yet owned are darkened to half brightness.
            image.setColor(Color::grey(isOwned(animal) ? 1.0f : 0.5f));
        }
    }
    CompMark->setShown(owned == animals.size());
    CompNumText->setText(fmt::format("{}/{}", owned, animals.size()));
}

void FStageItem::SetFishImage(Image& image, int fishType) {
    ui::fitPicture(image, animalSprite(fishType), image.node().size(), 1.3f);
}

void FStageItem::RefleshStat() {
    stat = StatusManager::Instance().GetFishingStageStat(stageNo);
    StageNameText->setText(Pro::Instance().fStageDataList[stageNo].stageName);
    // Must follow the line that sets the name, since a locked stage replaces it with "Locked".
    SetState();
}

void FStageItem::SetState() {
    showLook(stat);
    FishesButton->setShown(stat != FSTAGE_STAT::LOCKED);
    if (stat == FSTAGE_STAT::LOCKED) {
        StageNameText->setText("Locked");
    } else if (stat == FSTAGE_STAT::UNRELEASED) {
        // Kept for onStep, which reads it just while the stage is for sale.
        relCost = Pro::Instance().fStageDataList[stageNo].releaseCost;
        UnreleasedItem_MoneyText->setText(ui::moneyText(relCost));
        AttentionMark->setShown(StatusManager::Instance().money() >= relCost);
    }
}

// Changes what is visible and leaves `stat` alone, so the release pop can borrow the released look
// for a stage that is still for sale.
void FStageItem::showLook(FSTAGE_STAT look) {
    const bool isForSale = look == FSTAGE_STAT::UNRELEASED;
    ReleasedItem->setShown(look == FSTAGE_STAT::RELEASED);
    UnreleasedItem->setShown(isForSale);
    LockedItem->setShown(look == FSTAGE_STAT::LOCKED);
    StageNameText->node().setShown(!isForSale);
    SampleImages->setShown(look != FSTAGE_STAT::LOCKED);
    SampleImages->setY(isForSale ? 0.0f : -25.0f);
}

void FStageItem::SetForReleasePop() {
    showLook(FSTAGE_STAT::RELEASED);
    StageNameText->setText("? ? ?");
    // No method here shows these texts again, so a card prepared this way is not fit for the
    // selection page afterwards.
    TextsItem->hide();
}

// Looks at the money about once a second, so that the mark appears when enough has been earned
// with the card in view. It does not take the mark away; SetState does that on the next refresh.
void FStageItem::onStep() {
    deltaTime += frameSeconds;
    if (deltaTime < 1.0f)
        return;
    deltaTime = 0.0f;
    if (stat == FSTAGE_STAT::UNRELEASED && StatusManager::Instance().money() >= relCost)
        AttentionMark->show();
}

void FStageItem::StartReleaseAnimation() {
    if (sequence.isPlaying())
        return;
    ReleaseEffect->show();
    // The look changes between the two fades, when the effect is at its strongest. The new status
    // must be in StatusManager by then, 0.45 seconds after the start, or the card comes back
    // unchanged.
    sequence = Sequence(*this)
                   .call([] { playSE("FstageSE"); })
                   .append(fade(ReleaseEffect, 1.0f, 0.45f).from(0.0f).linear())
                   .call([this] { RefleshStat(); })
                   .append(fade(ReleaseEffect, 0.0f, 0.45f).linear())
                   .onComplete([this] { ReleaseEffect->hide(); });
}

void FStageItem::OnFishesButton() {
    parentScene->ShowFishListPop(stageNo);
}

} // namespace kelp
