/*
 * Picks what a capsule holds from fixed odds and the player's stock, and only returns the prize.
 * The mini draw is a plain threshold test. The DX draw works down a ladder of cases: the first
 * animal, an animal that has become certain, then chance between themes, duplicates and new
 * animals.
 */
#include "management/capsules/draws.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/core/random.h"

namespace kelp {

namespace {

// The limits are cumulative: an even draw gives 65% heart coins, 25% rods and 10% tickets.
constexpr double heartCoinsBelow = 0.65;
constexpr double goldenRodBelow = 0.9;
constexpr double duplicateChance = 0.7;
// An animal that can be drawn is certain this many plays later.
constexpr int playsUntilCertain = 2;

std::optional<DxPrize> anyOf(DxPrize::Kind kind, const std::vector<int>& ids) {
    if (ids.empty())
        return std::nullopt;
    return DxPrize{kind, randomEntry(ids)};
}

} // namespace

MiniPrize miniPrizeFor(float draw) {
    const double fraction = draw;
    if (fraction < heartCoinsBelow)
        return MiniPrize::HeartCoins;
    return fraction < goldenRodBelow ? MiniPrize::GoldenRod : MiniPrize::Ticket;
}

std::optional<DxPrize> drawDxPrize(const std::vector<int>& themesLeft) {
    using enum DxPrize::Kind;
    const StatusManager& sm = StatusManager::Instance();
    // The show and its tutorial begin with this one.
    if (sm.getBCharStock(1) == 0)
        return DxPrize{Animal, 1};

    const std::vector<int> availList = sm.GetAvailBFishList(true);
    std::vector<int> owned;
    std::vector<int> newList;
    for (const int animal : availList)
        (sm.getBCharStock(animal) > 0 ? owned : newList).push_back(animal);

    // With a getLine of 10, the animal is certain once the count stands at 12.
    if (!newList.empty() &&
        Pro::Instance().bCharaDatas[newList.front()].getLine + playsUntilCertain <= sm.DxGachaPlayCnt())
        return DxPrize{Animal, newList.front()};
    // Animals and themes share one range: 6 animals and 2 themes make 2 slots in 8 a theme.
    if (randomBelow(static_cast<int>(availList.size() + themesLeft.size())) >= std::ssize(availList))
        return anyOf(Theme, themesLeft);
    const bool isDuplicate = static_cast<double>(randomFloat()) < duplicateChance || newList.empty();
    return anyOf(Animal, isDuplicate ? owned : newList);
}

} // namespace kelp
