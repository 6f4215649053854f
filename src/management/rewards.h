#pragma once

#include "data/game_constants.h"

namespace kelp {

using RewardKind = GameConstants::ACHIEVEMENT_REWARD_TYPE;

// Pays a capsule's, an achievement's or a login day's reward. All but money are counted in whole numbers. What does not
// fit under a currency's cap is lost, and nothing is saved.
void grantReward(RewardKind kind, double amount);

// The whole number of an amount, within what an int holds; 0 for what is negative or not a number.
int wholeAmount(double amount);

} // namespace kelp
