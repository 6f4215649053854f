// Currencies, heart coins, rewards and achievements.

#include "data/status_manager.h"

#include "data/heart_coins.h"
#include "data/pro.h"
#include "data/status/numbers.h"
#include "frame/util.h"

#include <cmath>

namespace kelp {
namespace {

constexpr int CLEANER_TANK = 10; // the collecting machine comes with this tank
constexpr int CLEANER_MIN_COINS = 20;

// Slots lie one above the type's value, so type 0 uses slot 1. Daily and lasting achievements
// share this numbering.
int slotOf(Pro::ACHIEVEMENT_TYPE type) {
    return static_cast<int>(type) + 1;
}

} // namespace

void StatusManager::setMoney(double value) {
    // NaN would pass through the clamp and then spoil every later sum, so the old balance stays.
    if (std::isnan(value))
        return;
    // Compared before the new value is set. A drop makes the next onStep run its one-second step
    // at once instead of waiting out the second.
    if (value < money())
        henkaFlg = true;
    moneyRp.set(std::clamp(value, 0.0, NUMBER_MAX));
}

void StatusManager::setSmoney(int value) {
    if (value < smoney())
        henkaFlg = true;
    smoneyRp.set(std::clamp(value, 0, SMONEY_MAX));
}

void StatusManager::setChicket(std::int64_t value) {
    myData.chicket = std::min<std::int64_t>(value, CHICKET_MAX);
}

void StatusManager::setGem(std::int64_t value) {
    myData.gem = std::min<std::int64_t>(value, GEM_MAX);
    GemChanged.raise();
}

// Each open tank adds 1, as the comparison counts as a number. calcTotalSpec calls this before it
// derives the coins per second.
void StatusManager::CalcSmoneyGetUnit() {
    int openTanks = 0;
    for (int tank = 1; tank <= Pro::TANK_NUM; ++tank)
        openTanks += GetTankLevel(tank) > 0;
    smoneyGetUnit = heartCoinUnit(openTanks, GameVer());
}

// A clock that went back leaves the seconds below 0, which is no coins rather than coins taken off the floor.
int StatusManager::GetHouchiSmoneyCnt() {
    const float coins = static_cast<float>(houchi_sec_s) / smoneyGetInterval;
    // Reading uses the seconds up, so a second call straight after gives 0. The part short of a
    // coin goes too: with an interval of 10, 25 seconds give 2 coins and the other 5 are lost.
    houchi_sec_s = 0;
    return std::max(MyUtil::Int(std::trunc(coins)), 0);
}

// Times the absence from the heart coin field and adds it to the idle seconds on return. A stamp
// of -1 means no absence is running, so returning twice counts it once.
void StatusManager::SetIsSmoneyField(bool isSmoneyFieldNow) {
    if (!isSmoneyFieldNow) {
        nonSmoneyStaTime = MyUtil::GetMsec();
    } else if (nonSmoneyStaTime != -1) {
        // The floor limits what a clock set back can take away.
        houchi_sec_s += std::max(MyUtil::GetMsec() - nonSmoneyStaTime, -LIMIT_HOUCHI_MILLSEC) / 1000;
        nonSmoneyStaTime = -1;
    }
}

bool StatusManager::IsCleanerAvail() const {
    return GetTankLevel(CLEANER_TANK) > 0 && SmoneyCoinCnt() >= CLEANER_MIN_COINS;
}

// Seven tenths of two hours' income.
double StatusManager::GetRewardMoneyValue() const {
    return _PERSEC_MONEY * 60 * 60 * 2 * 0.7;
}

double StatusManager::GetRewardSMoneyValue() const {
    return Pro::SMONEY_BONUS_PER * (_PERSEC_SMONEY * 60.0f * 60.0f * 2.0f);
}

int StatusManager::GetBonusSmoneyValue() const {
    const Pro& pro = Pro::Instance();
    int places = 0;
    for (int tank = 1; tank <= Pro::TANK_NUM; ++tank)
        if (GetTankLevel(tank) > 0)
            places += pro.tankDataList[tank].tankType != 0 ? 6 : 3;
    // Truncated, not rounded: one open tank of type 0 has 3 places, which at a unit of 1 gives 7.5
    // and so 7.
    return static_cast<int>(static_cast<float>(places * smoneyGetUnit) * 2.5f);
}

// The daily flag is ignored here and in the other value and step methods; the type alone picks the
// slot, and at() throws if it is out of range.
std::int64_t StatusManager::GetAchievementValue(bool, ACHIEVEMENT_TYPE type) const {
    return myData.achievementValues.at(slotOf(type));
}

void StatusManager::SetAchievementValue(bool, int value, ACHIEVEMENT_TYPE type) {
    myData.achievementValues.at(slotOf(type)) = value;
    AchValChanged.raise();
}

void StatusManager::AddAchievementValue(int value, ACHIEVEMENT_TYPE type) {
    int& counter = myData.achievementValues.at(slotOf(type));
    // Stops at the limits of int, so a full counter stays full instead of turning negative.
    counter = saturatingAdd(counter, value);
    AchValChanged.raise();
}

int StatusManager::GetAchievementStep(bool, ACHIEVEMENT_TYPE type) const {
    return myData.achievementSteps.at(slotOf(type));
}

void StatusManager::SetAchievementStep(bool, ACHIEVEMENT_TYPE type, int step) {
    myData.achievementSteps.at(slotOf(type)) = step;
}

// Money rewards grow with the current income, while the others are fixed amounts.
double StatusManager::GetAchievementRewardValue(bool isDaily, ACHIEVEMENT_TYPE type, int step) const {
    using Reward = Pro::ACHIEVEMENT_REWARD_TYPE;
    switch (Pro::GetAchievementRewardType(isDaily, type)) {
    case Reward::MAIN_MONEY: return _PERSEC_MONEY * 30 * 60;
    case Reward::SUB_MONEY: {
        // Daily rewards and the first steps up to 2 give 15 minutes of heart coins, later steps
        // 45: at 0.5 a second, step 3 of a lasting achievement gives 1,350.
        const float minutes = isDaily || step <= 2 ? 15 : 45;
        return _PERSEC_SMONEY * minutes * 60.0f;
    }
    case Reward::CHICKET: return isDaily ? 1 : 3;
    case Reward::DIA: return 5;
    case Reward::SP_ROD: return isDaily ? 1 : 2;
    }
    // Reached for a reward type without a case above, which is worth nothing.
    return 0;
}

} // namespace kelp
