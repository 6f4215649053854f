/*
 * Fills two windows with the animals that a stage offers. FoundFishPop keeps the list and resets
 * the scroll range; its rows then ask it for each position's animal and mark, so the list has to
 * be in place before the reset. FishListPop keeps nothing and fills its fixed cells directly.
 */
#include "fishing/animal_list_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/catch_booking.h"
#include "frame/recycled_list.h"

#include <algorithm>

namespace kelp {

void FoundFishPop::setUp() {
    bindButton(PageUpButton, &FoundFishPop::SetPageItem);
    bindButton(PageDownButton, &FoundFishPop::SetPageItem);
}

void FoundFishPop::SetFishTypes(int stageNoIn, std::vector<int> fishTypesIn, bool forceNonNowIn) {
    logDebug("setfishtypes{}", stageNoIn);
    stageNo = stageNoIn;
    forceNonNow = forceNonNowIn;
    fishTypes = Pro::Instance().GetGettableFishList(stageNo);
    fishTypesNow = std::move(fishTypesIn);
    SetPageItem();
}

void FoundFishPop::SetPageItem() {
    // Five animals need three rows. The third asks for positions 4 and 5, and the -1 for position
    // 5 hides its second cell.
    iScroll->ResetRange(FoundFishLineItem::rowsFor(fishTypes.size()), true);
}

int FoundFishPop::GetFishType(int index) const {
    return index < std::ssize(fishTypes) ? fishTypes.at(index) : -1;
}

bool FoundFishPop::GetIsNow(int index) const {
    return !forceNonNow && StatusManager::Instance().GetFishingStageStat(stageNo) == Pro::FSTAGE_STAT::RELEASED &&
           std::ranges::count(fishTypesNow, GetFishType(index)) > 0;
}

bool FoundFishLineItem::fill(FoundFishItem& cell, int position) const {
    const int fishType = parentPop->GetFishType(position);
    if (fishType == -1)
        return false;
    cell.SetFishType(fishType, parentPop->GetIsNow(position));
    return true;
}

void FoundFishItem::SetFishType(int fishType, bool isNow) const {
    const int stock = StatusManager::Instance().getCharStock(fishType);
    // Known means in stock at present, so an animal whose stock is back at zero turns dark again.
    showAnimal(fishType, stock > 0);
    Default->setShown(stock > 0);
    Default_CountText->setText(std::to_string(stock));
    New->setShown(stock <= 0);
    NewMark->setShown(isNow);
}

void LivingFishItem::SetFishType(int type) const {
    showAnimal(type, isOwned(type));
}

void FishListPop::SetStageNo(int stageNo) const {
    const std::vector<int> fishTypes = Pro::Instance().GetGettableFishList(stageNo);
    for (std::size_t i = 0; i < fishItems.size(); ++i) {
        // Cells beyond the stage's list are hidden, so leftovers from a longer list do not show.
        fishItems[i]->node().setShown(i < fishTypes.size());
        if (i < fishTypes.size())
            fishItems[i]->SetFishType(fishTypes[i]);
    }
}

} // namespace kelp
