/*
 * Filters the open tanks by group and fills the list's rows with their figures. Each click in the
 * filter ends in SetRank(), which raises Changed; the tab's listener stores the group, and
 * Refresh() rebuilds the shown IDs and resets the scroll range. A row then gets the ID behind its
 * index through the window and hands it to its tank item. While enabled, an item also redraws its
 * level and income when the status manager reports a change.
 */
#include "management/tanks_tab.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/stage1.h"
#include "frame/click_bindings.h"
#include "frame/recycled_list.h"
#include "management/management_window.h"
#include "ui/amounts.h"

namespace kelp {

// ---- The filter

void SortTankItem::onWake() {
    const auto bindGroup = [this](const Handle<Node>& button, int step) {
        // Adding the group count before the remainder keeps the index from going negative: from
        // group 0, a step of -1 gives groups - 1, the last one. A step of 0 returns to the group
        // last chosen.
        constexpr int groups = Pro::TANK_RANK_STRINGS.size();
        bindClick(this, button, [this, step] { SetRank((lastSetRank + step + groups) % groups, false); });
    };
    bindClick(this, AllButton, [this] { SetRank(-1, false); });
    bindGroup(RankButton, 0);
    bindGroup(LeftButton, -1);
    bindGroup(RightButton, 1);
}

void SortTankItem::SetRank(int rankIn, bool isInit) {
    const bool isAll = rankIn == -1;
    AllButton_Cover->setShown(!isAll);
    RankButton_Cover->setShown(isAll);
    // Only an initial All gets here with -1, which becomes 0 and so stays a valid index for the
    // sprite name below.
    if (!isAll || isInit)
        lastSetRank = std::max(rankIn, 0);
    RankMark->setSprite(fmt::format("管理画面_水槽フィルターランク_{}", Pro::TANK_RANK_STRINGS.at(lastSetRank)));
    Changed.raise(rankIn);
}

// ---- The list

void TankTabObj::onWake() {
    sortTankItem->Changed.subscribe(this, &TankTabObj::RankChangedListener);
}

void TankTabObj::Refresh() {
    if (!releasedTankIDs) {
        releasedTankIDs.emplace();
        for (int tank = 1; tank <= Pro::TANK_NUM; ++tank)
            if (StatusManager::Instance().GetTankLevel(tank) > 0)
                releasedTankIDs->push_back(tank);
    }
    // Starts from the full list each time, because the filter erases from this copy.
    dispTankIDs = *releasedTankIDs;
    // Two neighbouring ranks share a group: ranks 1 and 2 give 0, ranks 3 and 4 give 1.
    if (dispRank != -1)
        std::erase_if(dispTankIDs,
                      [this](int tank) { return (Pro::Instance().tankDataList[tank].fishRank - 1) / 2 != dispRank; });
    iScroll->ResetRange(static_cast<int>(dispTankIDs.size()), true);
    NoTankItem->setShown(dispTankIDs.empty());
    FishingHint->setShown(dispTankIDs.size() <= 1);
}

void TankTabObj::RankChangedListener(int changedRank) {
    dispRank = changedRank;
    Refresh();
}

void TankManageLineItem::OnUpdateData(int index, int Range) {
    if (showIfInRange(node(), index, Range))
        SetMyData(index);
}

void TankManageLineItem::SetMyData(int index) {
    const int tank = ugMng->GetTankIDByIdx(index);
    if (StatusManager::Instance().GetTankLevel(tank) > 0)
        Small1->SetTankID(tank);
}

// ---- A tank

void TankManageItem::onEnable() {
    StatusManager& sm = StatusManager::Instance();
    sm.TankLevelChanged.subscribe(this, &TankManageItem::UpdateTankLUUI);
    sm.CharaSpecChanged.subscribe(this, &TankManageItem::UpdateTankLUUI);
    UpdateTankLUUI();
}

void TankManageItem::onDisable() {
    if (StatusManager* sm = StatusManager::existing()) {
        sm->TankLevelChanged.unsubscribe(this);
        sm->CharaSpecChanged.unsubscribe(this);
    }
}

void TankManageItem::SetTankID(int tankIDIn) {
    tankID = tankIDIn;
    TankNameText->setText(Pro::Instance().tankDataList[tankID].tankName);
    const std::vector<int> fishIDs = StatusManager::Instance().GetSetFish(tankID);
    // The slots are fixed, so a slot without an animal is hidden, and animals beyond the last slot
    // are not shown.
    for (std::size_t i = 0; i < tankFishItems.size(); ++i) {
        tankFishItems[i]->node().setShown(i < fishIDs.size());
        if (i < fishIDs.size())
            tankFishItems[i]->SetFishType(fishIDs[i]);
    }
    UpdateTankLUUI();
}

// Also runs from onEnable(), when the item may not have been given a tank yet.
void TankManageItem::UpdateTankLUUI() {
    if (tankID == -1)
        return;
    const StatusManager& sm = StatusManager::Instance();
    const int level = sm.GetTankLevel(tankID);
    MoneyText->setText(ui::moneyText(sm.GetTankSpeck(tankID)));
    RankText->setText(std::to_string(level));

    const bool isAtTop = level >= Pro::TANK_RANK_MAX;
    MaxItem->setShown(isAtTop);
    BaseBG->setShown(!isAtTop);
    // The top level has no next ability or price to look up.
    if (isAtTop)
        return;
    RUB_PluText->setText(Pro::Instance().GetTankNextAbiStr(level));
    curTankRUCost = Pro::Instance().tankDataList[tankID].GetCost(level + 1);
}

void TankManageItem::OnRankUpButtonDown() {
    press = ListPress();
    press->begin(node());
}

// Counts as a click only if the press began on this item, was not dragged or dropped on the way,
// and the price can be paid. The press ends here in any case.
void TankManageItem::OnRankUpButtonUp() {
    if (press && !press->isDragged(node()) && StatusManager::Instance().smoney() >= curTankRUCost)
        st1Obj->ShowTankRUPop(tankID);
    press.reset();
}

void TankFishItem::SetFishType(int type) {
    setAnimal(type);
    stock.show(StatusManager::Instance().getCharStock(type));
    RankMark->setSprite(rankMarkOf(type));
    alignAnimalLeft(*CharaImage, type, {120.0f, 35.0f}, -140.0f, 56.0f);
}

} // namespace kelp
