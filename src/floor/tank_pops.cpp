/*
 * Fills and runs two pops about a tank. The rank pop takes its texts from the status and the tank
 * table once, in SetTankID(), and afterwards refreshes just the coin balance. The pop of a locked
 * tank follows a chain from tank to animal to fishing stage, and shows the stage's name or its
 * release cost, depending on whether the stage is released.
 */
#include "floor/tank_pops.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "ui/amounts.h"

#include <algorithm>

namespace kelp {

namespace {

// The lowest-numbered animal whose default tank is this one, or animal 1 if there is none.
int firstAnimalOf(int tankNo) {
    for (int animal = 1; animal <= Pro::FISH_NUM; ++animal)
        if (Pro::Instance().GetDefaultFishSetTankID(animal) == tankNo)
            return animal;
    return 1;
}

// Stages are tried in ascending order, so an animal found in several gets the earliest. Stage 1 is
// the fallback.
int firstStageWith(int animal) {
    for (int stage = 1; stage <= Pro::FISHING_STAGE_NUM; ++stage)
        if (std::ranges::count(Pro::Instance().GetGettableFishList(stage), animal) > 0)
            return stage;
    return 1;
}

} // namespace

void TankRUPop::setUp() {
    bindButton(RankUpButton, [] {});
}

void TankRUPop::SetTankID(int tankID) {
    const StatusManager& sm = StatusManager::Instance();
    const TankData& data = Pro::Instance().tankDataList[tankID];
    const int curRank = sm.GetTankLevel(tankID);
    showHeartCoins();
    NameText->setText(data.tankName);
    MoneyText->setText(ui::moneyText(sm.GetTankSpeck(tankID)));
    CurRankText->setText(std::to_string(curRank));
    NextRankText->setText(std::to_string(curRank + 1));
    // Takes the current rank, while the cost below is looked up by the next one: at rank 3 these
    // are 3 and 4.
    NextAbiText->setText(Pro::Instance().GetTankNextAbiStr(curRank));
    CostSMoneyText->setText(std::to_string(data.GetCost(curRank + 1)));
}

void TankRUPop::onStep() {
    deltaTime += frameSeconds;
    // The balance can change while the pop is open, so it is read again every half second.
    if (deltaTime >= 0.5f) {
        deltaTime = 0.0f;
        showHeartCoins();
    }
}

void TankRUPop::showHeartCoins() {
    CurSMoneyText->setText(std::to_string(StatusManager::Instance().smoney()));
}

void TankUnreleasedPop::SetTankNo(int tankNo) {
    const int animal = firstAnimalOf(tankNo);
    const int stage = firstStageWith(animal);
    showPictures(animal, stage);

    const FStageData& data = Pro::Instance().fStageDataList[stage];
    const bool isReleased = StatusManager::Instance().GetFishingStageStat(stage) == Pro::FSTAGE_STAT::RELEASED;
    DefFrame->setShown(isReleased);
    StageNameItem->setShown(isReleased);
    UnrelFrame->setShown(!isReleased);
    RelCostItem->setShown(!isReleased);
    StageNameText->setText(data.stageName);
    RelCostText->setText(ui::moneyText(data.releaseCost));
}

void TankUnreleasedPop::ShowWindow() {
    // One flag guards both fades: a call to open or close during either of them is dropped, not
    // queued.
    if (isPopAnimationNow)
        return;
    isPopAnimationNow = true;
    Pop->show();
    // The pop's node has been moved to the tank, and its child ClearArea went along. This puts the
    // area back at the stage's origin, so it must follow that move.
    ClearArea->setWorldPosition({});
    Sequence(*Pop).append(fade(PopItems, 1.0f, 0.45f).from(0.0f)).onComplete([this] { isPopAnimationNow = false; });
}

void TankUnreleasedPop::CloseWindow() {
    if (isPopAnimationNow)
        return;
    isPopAnimationNow = true;
    Sequence(*Pop).append(fade(PopItems, 0.0f, 0.25f)).onComplete([this] { hideAtOnce(); });
}

} // namespace kelp
