/*
 * Fills the main tank and keeps its animals changing. Refresh draws the first main animal and the
 * three groups, and onStep counts their stays down. When a stay runs out the fish play their
 * leaving animation, and ChangeEnded then leads to the next draw. The main animal is replaced by a
 * new object, while a group keeps its three fish and gives them another kind.
 */
#include "main_tank/population.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "main_tank/animals/main_animal.h"
#include "main_tank/owned_animals.h"

#include <algorithm>

namespace kelp {

namespace {

// The kinds that come in alone after a change of species.
constexpr int mList[] = {4,  7,  8,  18, 19, 20, 22, 25, 27, 31, 33, 35, 38, 39, 40, 42, 46, 48, 49, 53, 54, 56, 59,
                         60, 61, 64, 67, 69, 70, 73, 74, 79, 82, 83, 84, 86, 87, 90, 91, 94, 95, 96, 98, 99, 100};
constexpr int largeSizeType = 4;

float groupStay() {
    return BFishContainer::TYPE_CHANGE_INTERVAL_BASE + BFishContainer::TYPE_CHANGE_INTERVAL_PLUS * randomFloat();
}

// True on the frame in which it runs out, which also stops it.
bool countDown(std::optional<float>& countdown) {
    // An empty countdown is one that is not running, so callers may pass it on each frame.
    if (!countdown)
        return false;
    *countdown -= frameSeconds;
    if (*countdown > 0.0f)
        return false;
    countdown.reset();
    return true;
}

} // namespace

// The small-animal list is read once and then kept, while the main list is read anew each time.
void BFishContainer::Refresh() {
    if (!miniFishList)
        miniFishList = ownedSmallAnimals();

    mainList = ownedMainAnimals();
    // AddBFFish starts this again if there are at least two kinds to alternate between.
    mainChangeInter.reset();
    if (!mainList.empty())
        AddBFFish(randomEntry(mainList));

    // With fewer than two small kinds there is nothing to alternate, so the groups are not drawn.
    if (miniFishList->size() < 2)
        return;
    for (int miniIndex = 1; miniIndex <= std::ssize(groups); ++miniIndex) {
        for (const Handle<Fish>& fish : group(miniIndex).members)
            RleaseFish(fish);
        group(miniIndex) = {{}, groupStay()};

        const int kind = randomEntry(*miniFishList);
        const bool isLarge = Pro::Instance().GetFishSizeType(kind) == largeSizeType;
        const int copies = isLarge ? 1 : StatusManager::Instance().getCharStock(kind);
        // All three fish are made even if fewer show, because a later kind may need them. With a
        // stock of 2 the third is hidden; with a stock of 5 all three show.
        for (int copy = 0; copy < groupSize; ++copy) {
            Fish& fish = AddFFish(kind, miniIndex);
            fish.ChangeEnded.subscribe(this, &BFishContainer::SetChangeInterval);
            fish.node().setShown(copy < copies);
            group(miniIndex).members.emplace_back(fish);
        }
    }
}

void BFishContainer::SetMovableArea(Rect movableAreaIn) {
    movableArea = movableAreaIn;
    for (const Handle<Fish>& fish : fishes)
        fish->setMovableArea(fish == mainFish ? mainBand() : movableArea);
}

// It reaches past the glass, so that the main animal can swim out of sight.
Rect BFishContainer::mainBand() const {
    return {-500.0f, movableArea.y, 1000.0f, movableArea.height};
}

void BFishContainer::onStep() {
    for (Group& each : groups)
        if (countDown(each.changeInter))
            for (const Handle<Fish>& fish : each.members)
                fish->SetChangeTypeAnime();
    // mainFish is set whenever this runs out, since AddBFFish starts the countdown after building
    // the animal.
    if (countDown(mainChangeInter))
        mainFish->SetChangeProv();
}

// Takes the fish out of the container but not out of its group, so Refresh can loop over the
// members meanwhile. Do not pass an element of `fishes` itself, because the erase would shift it
// while still comparing against it.
void BFishContainer::RleaseFish(const Handle<Fish>& fish) {
    std::erase(fishes, fish);
    // It lives until the end of the frame, and could still finish leaving.
    fish->ChangeEnded.unsubscribe(this);
    fish->node().destroy();
}

// ---- The main animal

// In place of the one before.
void BFishContainer::AddBFFish(int fishType) {
    if (mainFish)
        RleaseFish(mainFish);
    mainType = fishType;
    mainFish = MainAnimal::build(node(), fishType);
    fishes.push_back(mainFish);
    mainFish->setMovableArea(mainBand());
    mainFish->SetParentTankType(parentTankType);
    mainFish->ChangeEnded.subscribe(this, &BFishContainer::SetMainFishChange);
    if (mainList.size() >= 2)
        mainChangeInter = MAIN_TYPE_CHANGE_INTERVAL;
}

void BFishContainer::SetMainFish(int idx) {
    // Read before AddBFFish, which looks at the length of this list to decide whether to start the
    // countdown.
    mainList = ownedMainAnimals();
    AddBFFish(idx);
    mainFish->SetNewPos();
}

void BFishContainer::SetMainFishChange() {
    // A copy, so that the current kind can be taken out without changing mainList. From {1, 4, 8}
    // with 4 in the tank, the draw is between 1 and 8.
    std::vector<int> candidates = mainList;
    std::erase(candidates, mainType);
    if (!candidates.empty())
        SetMainFish(randomEntry(candidates));
}

// ---- The groups

Fish& BFishContainer::AddFFish(int fishType, int miniIndex) {
    Fish& fish = AddFFish(fishType);
    fish.miniIndex = miniIndex;
    fish.SetMaskInside(false);
    // Again, now that it knows its tank: bottom dwellers go down to the sand.
    fish.setMovableArea(movableArea);
    return fish;
}

// Runs for each fish of the group that finishes leaving. While one of them still shows, nothing
// happens, so the whole group changes kind together.
void BFishContainer::SetChangeInterval(int miniIndex) {
    const auto isShown = [](const Handle<Fish>& fish) { return fish->node().isShown(); };
    if (std::ranges::none_of(group(miniIndex).members, isShown))
        SetTypeChange(miniIndex);
}

void BFishContainer::SetTypeChange(int miniIndex) {
    const int kind = randomEntry(miniFishList.value());
    // The binary search needs mList to stay in ascending order.
    const bool comesAlone = std::ranges::binary_search(mList, kind);
    // A stock of 2 brings in two and a stock of 7 brings in three. The members beyond that stay
    // hidden, as the whole group was when this was called.
    const int copies = comesAlone ? 1 : std::min(StatusManager::Instance().getCharStock(kind), groupSize);
    for (int copy = 0; copy < copies; ++copy) {
        Fish& fish = *group(miniIndex).members.at(static_cast<std::size_t>(copy));
        if (miniIndex == 1)
            logDebug("SetTypeChange{}", copy);
        fish.node().show();
        fish.SetType(kind, true);
        fish.SetChangeTypeAnime2();
    }
    group(miniIndex).changeInter = groupStay();
}

} // namespace kelp
