/*
 * Lets an animal of the tank trade places with another. InitItems fills the tank's animals on the
 * left and the candidates on the right, whose rows ask the page for their animal by index. A
 * candidate's button opens the decision pop with the selected animal and that candidate.
 * Confirming exchanges their tanks, saves, refreshes the floor and has the page read its lists
 * anew.
 */
#include "management/swap_page.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/tank_container.h"
#include "frame/infinite_scroll.h"
#include "management/tank_pop.h"
#include "ui/amounts.h"

#include <algorithm>

namespace kelp {

void AnimalView::SetFishType(int type) {
    const StatusManager& sm = StatusManager::Instance();
    fishType = type;
    FishImage->setSprite(animalSprite(type));
    RankMark->setSprite(rankMarkOf(type));
    MoneyText->setText(ui::moneyText(sm.GetCharaSpec(type, 0)).append(incomeSuffix));
    if (!NameText)
        return;
    NameText->setText(Pro::Instance().GetCharaName(type));
    LevelText->setText(fmt::format("Lv.{}", sm.getCharSteps(type)));
    CountText->setText(fmt::format("{}{}", countPrefix, sm.getCharStock(type)));
}

void FishChangeItem::onWake() {
    // fishType is read at the touch, so a reused row offers the animal it shows now.
    bindTouch(this, MouseEventType::MOUSE_DOWN, SelectButton, [this] { parentPop->ShowChangeCompPop(fishType); });
}

void FishChangeItem::OnUpdateData(int index, int Range) {
    // An index outside the range must stop here, as GetTypeByIndex would throw for it.
    if (!showIfInRange(node(), index, Range))
        return;
    logDebug("setmydata{},{}", index, fishType);
    SetFishType(parentPop->GetTypeByIndex(index));
}

void ChangeDecidePop::setUp() {
    bindButton(DecideButton, [this] {
        ChangeFishSetTanks();
        CloseWindow();
    });
}

void ChangeDecidePop::SetTargetFishTypes(int curTypeIn, int changeTypeIn) {
    curType = curTypeIn;
    changeType = changeTypeIn;
    itemA->SetFishType(curType);
    itemB->SetFishType(changeType);
}

void ChangeDecidePop::ChangeFishSetTanks() {
    StatusManager& sm = StatusManager::Instance();
    // Both tanks are read before either is written, or the second animal's old tank would be lost.
    // With the animals in tanks 2 and 5, they end in 5 and 2.
    const int here = sm.GetFishSetTank(curType);
    const int there = sm.GetFishSetTank(changeType);
    sm.SetFishSetTank(changeType, here);
    sm.SetFishSetTank(curType, there);
    sm._save("魚入れ替え");
    tc->RefreshFishPositions();
    // Comes last, because it reads the tank's animals back from StatusManager and needs both
    // writes done.
    fcPop->SetFishChanged();
}

void FishChangePop::onWake() {
    bindClick(this, CloseButton, &FishChangePop::CloseWindow);
    // Each handler captures its own copy of the index, which matches a cell on the left with a
    // place in curFishTypes.
    for (std::size_t index = 0; index < leftItems.size(); ++index)
        bindClick(this, leftItems[index]->node(), [this, index] { select(index); });
}

void FishChangePop::InitItems(int currentFishTypeIn, std::vector<int> curFishTypesIn, int tankID) {
    targetTankID = tankID;
    curFishTypes = std::move(curFishTypesIn);
    // The animal must be in the list. Otherwise the index equals the list's size, and at() in
    // RefreshItems throws. The selection also has to precede RefreshItems, which leaves the
    // selected animal out of the candidates.
    select(static_cast<std::size_t>(std::ranges::find(curFishTypes, currentFishTypeIn) - curFishTypes.begin()));
    RefreshItems();
}

void FishChangePop::CloseWindow() {
    tmPop->ShowDefPop();
}

// The candidates stay as they are.
void FishChangePop::select(std::size_t index) {
    selectIndex = index;
    for (std::size_t cell = 0; cell < leftItems.size(); ++cell)
        leftItems[cell]->SelectCover->setShown(cell == index);
}

void FishChangePop::RefreshItems() {
    logDebug("RefreshItems");
    // The number of cells is fixed, so those beyond the tank's animals are hidden.
    for (std::size_t cell = 0; cell < leftItems.size(); ++cell) {
        leftItems[cell]->node().setShown(cell < curFishTypes.size());
        if (cell < curFishTypes.size())
            leftItems[cell]->SetFishType(curFishTypes[cell]);
    }

    targetTypes = StatusManager::Instance().GetReleasedFishs();
    // With animals 3, 7 and 9 released and 7 selected, the rows offer 3 and 9.
    std::erase(targetTypes, curFishTypes.at(selectIndex));
    iScroll->ResetRange(static_cast<int>(targetTypes.size()), true);
    NoneText->setShown(targetTypes.empty());
}

void FishChangePop::ShowChangeCompPop(int fishType) {
    // An open decision pop keeps its pair, so a touch on another row cannot change what is being
    // confirmed.
    if (cdPop->isOpen())
        return;
    cdPop->node().setWorldPosition({});
    cdPop->SetTargetFishTypes(curFishTypes.at(selectIndex), fishType);
    cdPop->ShowWindow();
}

void FishChangePop::SetFishChanged() {
    // An exchange brings one animal in for one out, so selectIndex still lies within the new list.
    curFishTypes = StatusManager::Instance().GetSetFish(targetTankID);
    RefreshItems();
    // Tells the tank pop to read its own copy of the animals again on the way back to its first
    // page.
    tmPop->isFishChanged = true;
}

} // namespace kelp
