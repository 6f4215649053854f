#include "fishing/catch_booking.h"

#include "data/pro.h"
#include "data/status_manager.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr int expPerCast = 10;
// Only so many animals of a cast earn the stage's bonus.
constexpr int bonusCatches = 4;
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

BookedCatch bookCast(int stageNo, const std::vector<int>& hits, int levelsAbove) {
    StatusManager& sm = StatusManager::Instance();
    Pro& pro = Pro::Instance();
    const int lastAnimal = pro.GetGettableFishList(stageNo).back();

    BookedCatch booked;
    for (const int animal : hits) {
        const int stock = sm.getCharStock(animal);
        if (stock == 0) {
            booked.newAnimals.push_back(animal);
            if (animal == lastAnimal && sm.GetFishingStageStat(stageNo + 1) == Pro::FSTAGE_STAT::LOCKED)
                sm.SetFishingStageStat(stageNo + 1, Pro::FSTAGE_STAT::UNRELEASED);
        }
        sm.setCharStock(animal, stock + 1);
        booked.sizes.push_back(pro.GetRandomFishSize(animal));
        sm.SetFishSize(animal, booked.sizes.back());
    }
    // Together with the stock, so that no save can hold an animal without a tank.
    sm.AddNewGetList(booked.newAnimals);

    const int count = static_cast<int>(hits.size());
    pro.FishingFishCount += count;
    pro.FishingPlayCount += 1;
    const int bonus = expBonus(stageNo, levelsAbove);
    sm.SetFishingExp(sm.FishingExp() + expPerCast + bonus * std::min(count, bonusCatches));
    return booked;
}

} // namespace kelp
