#include "fishing/catch_booking.h"

#include "data/pro.h"
#include "data/status_manager.h"

#include <algorithm>
#include <utility>

namespace kelp {

namespace {

constexpr int expPerCast = 10;
// Only so many animals of a cast earn the stage's bonus.
constexpr std::size_t bonusCatches = 4;
// The bonus shrinks for a player more than EXP_DEC_DIFF levels above the stage, up to EXP_DEC_DIFF_MAX.
constexpr int EXP_DEC_DIFF = 4;
constexpr int EXP_DEC_DIFF_MAX = 7;

int expBonus(int stageNo, int levelsAbove) {
    const int bonus = Pro::Instance().GetFStageExpBonus(stageNo);
    if (levelsAbove <= EXP_DEC_DIFF)
        return bonus;
    const auto excess = static_cast<float>(std::min(levelsAbove, EXP_DEC_DIFF_MAX) - EXP_DEC_DIFF);
    return static_cast<int>((excess * -0.9f / EXP_DEC_DIFF + 1.0f) * static_cast<float>(bonus));
}

} // namespace

bool isOwned(int animal) {
    return StatusManager::Instance().getCharStock(animal) > 0;
}

void CastBooking::book(int stageNo, const std::vector<int>& hits, int levelsAbove) {
    int exp = 0;
    if (!std::exchange(isCastCounted, true)) {
        ++Pro::Instance().FishingPlayCount;
        exp += expPerCast;
    }
    for (std::size_t k = sizes.size(); k < hits.size(); ++k) {
        bookAnimal(stageNo, hits[k]);
        if (k < bonusCatches)
            exp += expBonus(stageNo, levelsAbove);
    }
    StatusManager& sm = StatusManager::Instance();
    sm.SetFishingExp(sm.FishingExp() + exp);
}

void CastBooking::bookAnimal(int stageNo, int animal) {
    StatusManager& sm = StatusManager::Instance();
    Pro& pro = Pro::Instance();
    const bool isNew = !isOwned(animal);
    sm.setCharStock(animal, sm.getCharStock(animal) + 1);
    sizes.push_back(pro.GetRandomFishSize(animal));
    sm.SetFishSize(animal, sizes.back());
    ++pro.FishingFishCount;
    if (!isNew)
        return;

    newList.push_back(animal);
    // Together with the stock, so that no save can hold an animal without a tank.
    sm.AddNewGetList({animal});
    if (animal == pro.GetGettableFishList(stageNo).back() &&
        sm.GetFishingStageStat(stageNo + 1) == Pro::FSTAGE_STAT::LOCKED)
        sm.SetFishingStageStat(stageNo + 1, Pro::FSTAGE_STAT::UNRELEASED);
}

} // namespace kelp
