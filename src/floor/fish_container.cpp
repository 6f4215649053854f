/*
 * Fills a tank with animals according to the kinds set in it and the stock of each, and passes
 * area, tank type and activity on to them. Init and Refresh choose the copies by different rules,
 * but both go through AddFFish. A new catch is hidden first, then makes its entrance while the
 * rest stand still, and CompleteNewGetAnime sets them all moving again.
 */
#include "floor/fish_container.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "ui/layers.h"

#include <algorithm>

namespace kelp {

namespace {

// The most copies of a kind that has a tank to itself.
int copiesAlone(int kind) {
    const int sizeType = Pro::Instance().GetFishSizeType(kind);
    if (kind == 140 || kind == 193 || sizeType == 4)
        return 1;
    return sizeType == 2 || sizeType == 3 ? FishContainer::MAX_NUM_2 : FishContainer::MAX_NUM_1;
}

} // namespace

void FishContainer::Init(int tankID, int tankTypeIn) {
    parentTankID = tankID;
    tankType = tankTypeIn;
    // Must precede the adding below, since each animal is given the area as it is made.
    if (tankType == 1)
        movableArea = {-230.0f, 0.0f, 460.0f, 110.0f};

    const StatusManager& sm = StatusManager::Instance();
    const std::vector<int> kinds = sm.GetSetFish(tankID);
    if (kinds.size() == 1) {
        // The stock limits the copies too: five in stock of size type 4 still give one animal, and
        // two of a kind allowed more give two.
        const int copies = std::min(sm.getCharStock(kinds[0]), copiesAlone(kinds[0]));
        for (int copy = 0; copy < copies; ++copy)
            AddFFish(kinds[0]);
        return;
    }

    // Each kind gets one animal first. Second copies follow only if the kinds alone do not reach
    // the capacity, and only for size type 1 with at least two in stock.
    for (const int kind : kinds)
        AddFFish(kind);
    if (std::ssize(kinds) >= capacity())
        return;
    for (const int kind : kinds)
        if (Pro::Instance().GetFishSizeType(kind) == 1 && sm.getCharStock(kind) >= 2)
            AddFFish(kind);
}

void FishContainer::Refresh() {
    for (const Handle<Fish>& fish : fishes)
        fish->node().destroy();
    fishes.clear();

    const StatusManager& sm = StatusManager::Instance();
    const std::vector<int> kinds = sm.GetSetFish(parentTankID);
    if (kinds.empty())
        return;
    const int first = kinds.front();
    const int cap = first == 1 || first == 3 || first == 4 ? 2 : capacity();
    // Kinds are served in order, each up to its stock. With a cap of 3 and stocks of 2 and 4, the
    // first kind gets two places and the second one.
    for (const int kind : kinds)
        for (int copy = 0; copy < sm.getCharStock(kind) && std::ssize(fishes) < cap; ++copy)
            AddFFish(kind);
}

Fish& FishContainer::AddFFish(int fishType) {
    Fish& fish = Fish::build(node());
    fishes.emplace_back(fish);
    if (fishType <= Pro::FISH_NUM)
        fish.SetType(fishType, true);
    // Comes after the kind, whose sprite size sets the margins. It also places the animal anew,
    // this time inside the real area.
    fish.setMovableArea(movableArea);
    fish.SetParentTankType(parentTankType);
    fish.SetMaskInside(true);
    return fish;
}

void FishContainer::SetMovableArea(Rect movableAreaIn) {
    movableArea = movableAreaIn;
    for (const Handle<Fish>& fish : fishes)
        fish->setMovableArea(movableArea);
}

void FishContainer::SetParentTankType(int type) {
    parentTankType = type;
    for (const Handle<Fish>& fish : fishes)
        fish->SetParentTankType(type);
}

void FishContainer::HideNewcomer(int fishType) {
    // Picks the first match, as StartNewGetAnime does, so the animal hidden here is the one that
    // fades in there.
    const auto newcomer =
        std::ranges::find_if(fishes, [fishType](const Handle<Fish>& fish) { return fish->GetFishType() == fishType; });
    if (newcomer != fishes.end())
        (*newcomer)->HideUntilEntrance();
}

void FishContainer::StartNewGetAnime(int fishType) {
    bool hasNewcomer = false;
    for (const Handle<Fish>& fish : fishes) {
        // Only one animal makes the entrance; further copies of its kind halt in the back row with
        // the others.
        if (!hasNewcomer && fish->GetFishType() == fishType) {
            hasNewcomer = true;
            fish->SetNewGetAnimation();
            fish->node().setSortingLayer(layer::TankFish2);
        } else {
            fish->SetFishState(Fish::FISH_STATE::STOP);
            fish->node().setSortingLayer(layer::TankFish1);
        }
    }
}

void FishContainer::CompleteNewGetAnime() {
    SetFishActive(true);
    // The entrance sent the others to the back row, so about half of them are brought forward
    // again.
    for (const Handle<Fish>& fish : fishes)
        if (fish->node().sorting().layer == layer::TankFish1 && coinFlip())
            fish->node().setSortingLayer(layer::TankFish2);
}

void FishContainer::SetFishActive(bool isActive) {
    for (const Handle<Fish>& fish : fishes)
        fish->SetFishState(isActive ? Fish::FISH_STATE::MOVE : Fish::FISH_STATE::STOP);
}

void FishContainer::SetFishActive(int index, bool isActive) {
    // Unlike the overload above, this shows or hides one animal and leaves its state alone. An
    // index out of range throws.
    fishes.at(static_cast<std::size_t>(index))->node().setShown(isActive);
}

} // namespace kelp
