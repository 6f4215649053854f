/*
 * Turns table rows into fixed arrays with one value per step, and reads them back by step or
 * grade. The constructors store column n at index n - 1, and the getters share one clamping lookup
 * that undoes the shift.
 */
#include "data/progress_records.h"

#include "engine/core/log.h"

#include <algorithm>
#include <span>

namespace kelp {
namespace {

// In all of these tables step n is column n.
void readSteps(const TableRow& row, std::span<int> steps) {
    // Column 0 holds the row's own number.
    int column = 1;
    for (int& step : steps)
        step = row.integer(column++);
}

template <typename Value, std::size_t Count>
Value nearestStep(const std::array<Value, Count>& steps, int step) {
    // With 5 values, step 0 would read the first and step 9 the fifth, so no step indexes outside
    // the array.
    return steps[std::clamp(step, 1, static_cast<int>(Count)) - 1];
}

} // namespace

RankGradeUpEffectData::RankGradeUpEffectData(const TableRow& elem) : rank(elem.integer(0)) {
    for (int grade = 1; grade <= RANK_GRADE_MAX; ++grade)
        effectDic[grade - 1] = elem.real(grade);
}

double RankGradeUpEffectData::GetEffect(int grade) const {
    return nearestStep(effectDic, grade);
}

RankGradeUpCostData::RankGradeUpCostData(const TableRow& elem) : rank(elem.integer(0)) {
    readSteps(elem, costDic);
}

int RankGradeUpCostData::GetCost(int grade) const {
    const int cost = nearestStep(costDic, grade);
    logDebug("GetCost{}", cost);
    return cost;
}

AchievementCountData::AchievementCountData(const TableRow& elem) : achievementNo(elem.integer(0)) {
    readSteps(elem, countDic);
}

int AchievementCountData::GetCount(int step) const {
    // Tested before the lookup, whose clamp would repeat the last target.
    return step > ACHIEVEMENT_RANK_MAX ? -1 : nearestStep(countDic, step);
}

AchievementBonusData::AchievementBonusData(const TableRow& elem) : achievementNo(elem.integer(0)) {
    readSteps(elem, bonusDic);
}

int AchievementBonusData::GetBonus(int step) const {
    // Unlike a count, the last bonus holds for every later step.
    return nearestStep(bonusDic, step);
}

} // namespace kelp
