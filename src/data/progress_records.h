#pragma once

#include "data/text_loader.h"

#include <array>

namespace kelp {

// What training does for one rank of animals: a row of "RankGradeUpEffectData".
struct RankGradeUpEffectData {
    static constexpr int RANK_GRADE_MAX = 10;

    explicit RankGradeUpEffectData(const TableRow& elem);

    int GetRank() const { return rank; }
    // The factor on the rank's income at a grade.
    double GetEffect(int grade) const;

    int rank;
    std::array<double, RANK_GRADE_MAX> effectDic{};
};

// What training costs for one rank of animals: a row of "RankGradeUpCostData".
struct RankGradeUpCostData {
    static constexpr int RANK_GRADE_MAX = 10;

    explicit RankGradeUpCostData(const TableRow& elem);

    int GetRank() const { return rank; }
    // The heart coins that it costs to go from a grade to the next.
    int GetCost(int grade) const;

    int rank;
    std::array<int, RANK_GRADE_MAX> costDic{};
};

// The targets of one total achievement: a row of "AchievementCountData".
struct AchievementCountData {
    static constexpr int ACHIEVEMENT_RANK_MAX = 20;

    explicit AchievementCountData(const TableRow& elem);

    int GetAchievementID() const { return achievementNo; }
    // The count to reach at a step, or -1 past the last one.
    int GetCount(int step) const;

    int achievementNo;
    std::array<int, ACHIEVEMENT_RANK_MAX> countDic{};
};

// A row of "AchievementBonusData". The rewards that are really paid come from the status.
struct AchievementBonusData {
    explicit AchievementBonusData(const TableRow& elem);

    int GetAchievementID() const { return achievementNo; }
    int GetBonus(int step) const;

    int achievementNo;
    std::array<int, AchievementCountData::ACHIEVEMENT_RANK_MAX> bonusDic{};
};

// One day's login bonus.
struct LogboData {
    static constexpr int HEART_COINS = 0;
    static constexpr int TICKETS = 1;
    static constexpr int GOLDEN_RODS = 2;

    int type = HEART_COINS;
    int iValue = 0;
    double dValue = 0.0;
};

} // namespace kelp
