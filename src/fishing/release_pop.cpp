/*
 * Offers a stage for money. DisableImg is both the cover on the button and the state itself: while
 * it is shown, onStep polls the money and OnReleaseButton refuses.
 */
#include "fishing/release_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/fishing_scene.h"
#include "fishing/stage_card.h"
#include "floor/money_display.h"
#include "ui/amounts.h"

namespace kelp {

void ReleasePop::SetStageNo(int stageNoIn) {
    stageNo = stageNoIn;
    stageItem->SetStageNo(stageNo);
    stageItem->SetForReleasePop();

    const double money = StatusManager::Instance().money();
    relCost = Pro::Instance().fStageDataList[stageNo].releaseCost;
    CostText->setText(ui::moneyText(relCost));
    CurrentMoneyText->setText(ui::moneyText(money));
    DisableImg->setShown(money < relCost);
    // A head start: the first refresh comes after 0.4 seconds, later ones every 0.5.
    deltaTime = 0.1f;
}

void ReleasePop::onStep() {
    if (!DisableImg->isShown())
        return;
    deltaTime += frameSeconds;
    if (deltaTime < 0.5f)
        return;
    // Subtracting keeps the remainder, so the rhythm doesn't drift with the frame length.
    deltaTime -= 0.5f;
    DisableImg->setShown(StatusManager::Instance().money() < relCost);
    CurrentMoneyText->setText(ui::moneyText(displayedMoney()));
}

void ReleasePop::OnReleaseButton() {
    if (DisableImg->isShown())
        return;
    StatusManager& sm = StatusManager::Instance();
    // The price is the one read in SetStageNo, which must have run first.
    sm.setMoney(sm.money() - relCost);
    fs->ReleaseStage(stageNo);
    CloseWindow();
}

} // namespace kelp
