// The income formulas.

#include "data/status_manager.h"

#include "data/pro.h"
#include "data/status/numbers.h"
#include "engine/core/log.h"

namespace kelp {

// Rebuilds the income from scratch. The bonus must be complete before the kinds are summed,
// because incomeOf multiplies by _NOW_BONUS.
void StatusManager::calcTotalSpec() {
    const Pro& pro = Pro::Instance();
    _NOW_BONUS = 1.0;
    for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item)
        if (GetBonusItemStat(item) > 0)
            _NOW_BONUS *= Pro::bonusFactor(pro.bonusItems[item].bonusPer);
    for (int animal = 1; animal <= Pro::BFISH_NUM; ++animal)
        if (getBCharStock(animal) > 0)
            _NOW_BONUS *= Pro::bonusFactor(pro.bCharaDatas[animal].bonusPer);

    _PERSEC_MONEY = 0;
    _PERSEC_MONEY_BONUS = 0;
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind) {
        const int tank = GetFishSetTank(kind);
        // A kind that is in no tank passes on -1 as its tank level; GetCharaSpec uses 1 in that
        // case.
        const int tankLevel = tank == -1 ? -1 : GetTankLevel(tank);
        _PERSEC_MONEY += incomeOf(kind, getCharSteps(kind), tankLevel, GetRankGrade(rankOfKind(kind)));
    }
    // Stops only the money: the bonus and the heart coins keep their values.
    if (stopMoneyFlg)
        _PERSEC_MONEY = 0;

    // Must precede the division, which uses the unit set here.
    CalcSmoneyGetUnit();
    _PERSEC_SMONEY = static_cast<float>(smoneyGetUnit) / smoneyGetInterval;
}

void StatusManager::SetStopMoneyFlg(bool value) {
    stopMoneyFlg = value;
    calcTotalSpec();
}

// Relies on _NOW_BONUS being current, so call calcTotalSpec after a change to souvenirs or main
// tank animals.
double StatusManager::incomeOf(int kind, int step, int tankLevel, int grade) const {
    return Pro::Instance().getCharSpeed(kind, step, getCharStock(kind), tankLevel, RANKS_OVERLIMIT_BONUS[1], _NOW_BONUS,
                                        grade);
}

double StatusManager::GetCharaSpec(int idx, int plusStep) const {
    const int grade = GetRankGrade(rankOfKind(idx));
    // A plusStep of -1 is not a step down but asks for the base value: one animal at step 1, in a
    // level 1 tank, without bonus, at the rank's present grade.
    if (plusStep == -1)
        return Pro::Instance().getCharSpeed(idx, 1, 1, 1, RANKS_OVERLIMIT_BONUS[1], 1.0, grade);
    const int tank = GetFishSetTank(idx);
    return incomeOf(idx, saturatingAdd(getCharSteps(idx), plusStep), tank == -1 ? 1 : GetTankLevel(tank), grade);
}

// A plusGrade above 0 previews a higher grade without changing the stored one.
double StatusManager::GetRankSpec(int rank, int plusGrade) const {
    const int grade = saturatingAdd(GetRankGrade(rank), plusGrade);
    double income = 0;
    for (int kind = firstKindOfRank(rank); kind <= lastKindOfRank(rank); ++kind) {
        income += incomeOf(kind, getCharSteps(kind), 1, grade);
        logDebug("GetRankGrade{},{}", rank, grade);
    }
    return income;
}

double StatusManager::GetTankSpeck(int tankID) const {
    double income = 0;
    for (const int kind : GetSetFish(tankID))
        income += GetCharaSpec(kind, 0);
    return income;
}

double StatusManager::GetTankBonus(int tankLevel) const {
    return Pro::Instance().GetTankAbi(tankLevel);
}

// Finds the owned kind whose next step is cheapest. On equal cost the lower kind number wins, and
// -1 means that no owned kind can still rise.
int StatusManager::getLowestCostIdx() const {
    const Pro& pro = Pro::Instance();
    int best = -1;
    double bestCost = 0;
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind) {
        const int step = getCharSteps(kind);
        if (getCharStock(kind) <= 0 || step >= CharData::CHARACTOR_MAX_STEP)
            continue;
        const double cost = pro.charDatas.getData(kind).getCost(step + 1);
        if (best == -1 || cost < bestCost) {
            best = kind;
            bestCost = cost;
        }
    }
    return best;
}

void StatusManager::SetShow(bool isStart) {
    isShowNow = isStart;
    // The totals that setForwardTime gathers during a show are cleared at the start, not the end,
    // so they can still be read afterwards.
    if (isStart)
        showEffect = showEffectBase = 0;
    else
        logDebug("showEffect{},{}", showEffect, showEffectBase);
}

} // namespace kelp
