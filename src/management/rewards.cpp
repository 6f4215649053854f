/*
 * Adds a reward to the balance that its kind names. Money takes the amount as it is, fractions and
 * all, while the other kinds pass through wholeAmount and a saturating addition.
 */
#include "management/rewards.h"

#include "data/status/numbers.h"
#include "data/status_manager.h"

namespace kelp {

int wholeAmount(double amount) {
    // The comparison also fails for NaN. 2.9 gives 2, and 1e12 is cut to the largest int before
    // the cast, which would be undefined beyond that range.
    return amount > 0.0 ? static_cast<int>(std::min<double>(amount, std::numeric_limits<int>::max())) : 0;
}

void grantReward(RewardKind kind, double amount) {
    StatusManager& status = StatusManager::Instance();
    const int count = wholeAmount(amount);
    switch (kind) {
    case RewardKind::MAIN_MONEY: return status.setMoney(status.money() + amount);
    case RewardKind::SUB_MONEY: return status.setSmoney(saturatingAdd(status.smoney(), count));
    case RewardKind::CHICKET: return status.setChicket(saturatingAdd<std::int64_t>(status.chicket(), count));
    case RewardKind::DIA: return status.setGem(saturatingAdd<std::int64_t>(status.gem(), count));
    case RewardKind::SP_ROD: return status.SetSpRodCnt(saturatingAdd(status.GetSpRodCnt(), count));
    }
}

} // namespace kelp
