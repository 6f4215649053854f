/*
 * Chooses which animals fill the twelve slots of a stage and keeps the field's nodes in step with
 * that choice. A stage's list is drawn by weight on first request and stored in fishLists, so a
 * preview through GetActiveFishList() and the later SetFish() agree. The gap between fishing level
 * and stage level decides how many slots are active, while each animal's own rank decides how it
 * is rated against the player. Caught animals are told by their STOP state when the list is
 * redrawn, and by their parent node when the slot is refilled.
 */
#include "fishing/fishing_field.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/catch_booking.h"
#include "fishing/fishing_rod.h"
#include "fishing/golden_boot.h"
#include "ui/layers.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

namespace kelp {

namespace {

using enum FishF::FISH_F_STATE;

// The fishing level that matches each rank of animal.
constexpr std::array<int, Pro::RANK_NUM + 1> RANK_LEVELS{0,   -1,  6,   16,  26,  37,  51,  67,  75,  91, 107,
                                                         123, 139, 155, 171, 186, 202, 218, 234, 240, 256};
constexpr int fewestAnimals = 8;
constexpr float TOP_Y = 200.0f;
// The second six slots swim between the first six.
constexpr int lanes = 6;
constexpr float laneHeight = 100.0f;

// Slots 0 to 5 lie at 200 down to -300, and slots 6 to 11 half a lane lower, at 150 down to -350.
float laneY(int slot) {
    return TOP_Y - laneHeight * static_cast<float>(slot % lanes) - (slot < lanes ? 0.0f : laneHeight / 2);
}

// The rarer a stage's animal, the deeper it swims: each lane draws from its own band of the weights.
std::size_t drawForLane(const std::vector<float>& weights, int lane) {
    // The sum of the first `count` weights. The bands below reach up to five, so the list needs at
    // least that many.
    const auto sumOf = [&](std::ptrdiff_t count) {
        return std::accumulate(weights.begin(), weights.begin() + count, 0.0f);
    };
    // With weights 40, 30, 15, 10, 5, lanes 0 to 2 draw from 0 to 95, lane 3 from 70 to 100 and
    // the deepest two from 95 to 100.
    float rest = lane < 3    ? randomFloat(0.0f, sumOf(4))
                 : lane == 3 ? randomFloat(sumOf(2), sumOf(5))
                             : randomFloat(sumOf(4), sumOf(std::ssize(weights)));
    // Walks off the weights until the draw is used up: 80 leaves 40, then 10, then -5, which picks
    // index 2.
    for (std::size_t index = 0; index < weights.size(); ++index) {
        rest -= weights[index];
        if (rest <= 0.0f)
            return index;
    }
    // Rounding can leave a tiny rest after the last weight, which then counts as the last animal.
    return weights.size() - 1;
}

FishingFieldManager::AnimalList drawAnimals(int stageNo, int levelDiff) {
    const std::vector<int> animals = Pro::Instance().GetGettableFishList(stageNo);
    FishingFieldManager::AnimalList list{};

    for (const int animal : animals)
        logDebug("charastock {} {}", animal, StatusManager::Instance().getCharStock(animal));
    // A newcomer meets the first three animals one at a time.
    const auto undiscovered = std::ranges::find_if_not(animals, isOwned);
    // Until the first three are owned, all the slots hold the first one that is missing.
    if (stageNo == 1 && undiscovered - animals.begin() < 3) {
        list.fill(*undiscovered);
        return list;
    }

    std::vector<float> weights =
        Pro::Instance().fPerData.GetPerList(0, static_cast<int>(animals.size()), stageNo, levelDiff);
    // The weights can have an entry more than there are animals; without this the draw could give
    // an index that animals.at() rejects.
    if (animals.size() < weights.size())
        weights.pop_back();
    // Slots 6 to 11 use the same bands as slots 0 to 5, as they share those lanes.
    for (int slot = 0; int& animal : list)
        animal = animals.at(drawForLane(weights, slot++ % lanes));
    return list;
}

// A stage's last animals keep clear of the hook for the first casts of a visit, unless the player outclasses the stage.
bool isWary(int animal, int stageNo, int levelDiff, int curPlayCnt) {
    const std::vector<int> animals = Pro::Instance().GetGettableFishList(stageNo);
    const auto place = std::ranges::find(animals, animal) - animals.begin();
    // The fifth animal is wary while the player is less than 2 levels above the stage, the later
    // ones while less than 3.
    return place >= 4 && curPlayCnt <= 4 && levelDiff < (place == 4 ? 2 : 3);
}

} // namespace

int FishingFieldManager::activeSlots(int levelDiff) {
    // A lead of 4 levels or more over the stage opens all twelve slots.
    return fewestAnimals + std::clamp(levelDiff, Pro::FISHING_LEVEL_DIFF_MIN, FISH_NUM_MAX - fewestAnimals);
}

// The level matters only when animals are drawn: a stored list stays as it is when the player's
// level changes. The reference is to the stored list itself, which a later remake alters.
const FishingFieldManager::AnimalList& FishingFieldManager::CreateFishList(int stageNo, bool remake, int levelDiff) {
    logDebug("CreateFishList {}", stageNo);
    if (!fishLists.contains(stageNo))
        return fishLists[stageNo] = drawAnimals(stageNo, levelDiff);

    AnimalList& list = fishLists[stageNo];
    if (remake) {
        const AnimalList fresh = drawAnimals(stageNo, levelDiff);
        for (std::size_t slot = 0; slot < fishes.size(); ++slot)
            if (fishes[slot]->GetState() == STOP)
                list[slot] = fresh[slot];
    }
    return list;
}

void FishingFieldManager::SetFish(int stageNo, int stageLevel, int fishingLevel, int curPlayCnt, bool remake) {
    logDebug("SetFish");
    SetStageImage(stageNo);
    fishNum = activeSlots(fishingLevel - stageLevel);
    // A remake finds the caught slots by the state of the old animals, so this has to come before
    // they are released or replaced below.
    const AnimalList& list = CreateFishList(stageNo, remake, fishingLevel - stageLevel);
    if (std::exchange(preStageNo, stageNo) != stageNo)
        ReleaseFishes();

    logDebug("fishList {}", fmt::join(list, ","));
    logDebug("fishes {}", fishes.size());
    // Gives empty handles after a release or on the first call, which the loop then fills.
    fishes.resize(FISH_NUM_MAX);
    for (int slot = 0; Handle<FishF> & fish : fishes) {
        // A caught animal stays in the bucket.
        if (!fish || fish->node().parent() != FishField.get())
            fish = addAnimal(slot);
        const int animal = list.at(static_cast<std::size_t>(slot));
        fish->SetType(animal, true);
        fish->SetIsNew(!isOwned(animal));
        rate(*fish, stageNo, stageLevel, fishingLevel, curPlayCnt);
        // Slots beyond fishNum get an animal and a rating too, but wait out of sight, so that
        // SetLevelDiff() can let them swim in later.
        if (slot++ >= fishNum)
            fish->InitNonActive();
        else if (!fish->IsAppear())
            fish->SetAppearAnimation(true, MOVING);
    }
    boots->SetIndex(stageNo);
}

FishF& FishingFieldManager::addAnimal(int slot) {
    FishF& fish = FishF::build(*FishField);
    fish.fm = *this;
    fish.fishFID = slot;
    fish.HookTrans = fishingRod->Normal->at("HookSet");
    fish.node().setY(laneY(slot));
    // Orders 10 to 21, behind the animals on the hook, which start at 40.
    fish.SetSG(layer::BG, slot + 10);
    fish.SetMoveStaX(static_cast<float>(50 * randomInt(0, 6) - 250));
    fish.SetAppearAnimation(true, MOVING);
    return fish;
}

void FishingFieldManager::rate(FishF& fish, int stageNo, int stageLevel, int fishingLevel, int curPlayCnt) const {
    const int animal = fish.GetFishType();
    const auto rank = static_cast<std::size_t>(Pro::Instance().charDatas.getData(animal).getRarelityRank());
    // An animal of rank 2 matches level 6, so a player at level 10 is 4 above it, before the
    // limits apply.
    const int diff =
        std::clamp(fishingLevel - RANK_LEVELS.at(rank), Pro::FISHING_LEVEL_DIFF_MIN, Pro::FISHING_LEVEL_DIFF_MAX2);
    // The rating goes by the animal's rank, but wariness by the level of the stage.
    fish.SetLevelDiff(diff, stageNo == 1, isWary(animal, stageNo, fishingLevel - stageLevel, curPlayCnt));
    logDebug("fishType {} nohit {}", animal, fish.IsNonHit());
}

void FishingFieldManager::SetLevelDiff(int stageNo, int stageLevel, int fishingLevel, int curPlayCnt,
                                       FishF::FISH_F_STATE endState) {
    fishNum = activeSlots(fishingLevel - stageLevel);
    for (const Handle<FishF>& fish : fishes) {
        const bool isActive = fish->fishFID < fishNum;
        // Only slots that cross the new limit swim in or out; the others just get a new rating.
        if (fish->IsAppear() != isActive)
            fish->SetAppearAnimation(isActive, endState);
        if (isActive)
            rate(*fish, stageNo, stageLevel, fishingLevel, curPlayCnt);
    }
}

std::vector<int> FishingFieldManager::GetActiveFishList(int stageNo, int stageLevel, int fishingLevel) {
    logDebug("GetActiveFishList {}", stageNo);
    const AnimalList& list = CreateFishList(stageNo, false, fishingLevel - stageLevel);
    // One entry per slot, so the same animal can appear several times.
    return {list.begin(), list.begin() + activeSlots(fishingLevel - stageLevel)};
}

std::vector<int> FishingFieldManager::GetCurrentFishTypes() const {
    std::vector<int> types;
    for (const Handle<FishF>& fish : fishes)
        if (fish->IsAppear() && std::ranges::count(types, fish->GetFishType()) == 0)
            types.push_back(fish->GetFishType());
    std::ranges::sort(types, std::greater());
    return types;
}

void FishingFieldManager::SetRankDisp(bool isDisp) {
    // Animals on the hook or in the bucket have another parent and show no rank.
    for (const Handle<FishF>& fish : fishes)
        fish->SetRankDisp(isDisp && fish->node().parent() == FishField.get());
}

void FishingFieldManager::ReleaseFishes() {
    // The member is emptied first, so that it keeps no handles to nodes that are being destroyed.
    for (const Handle<FishF>& fish : std::exchange(fishes, {}))
        fish->node().destroy();
}

} // namespace kelp
