#include "data/master_data.h"

#include "data/status_manager.h"
#include "data/themes.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string_view>

namespace kelp {
namespace {

constexpr int THEME_NUM = 24;

template <typename Record, int First>
void fill(Table<Record, First>& table, const TableRows& rows) {
    for (const TableRow& row : rows)
        table.append(Record(row));
}

// An animal's sprites are its internal name and one letter for each frame. Some schools of fish have one more, a
// close-up for the capsule machine.
struct Frames {
    std::string_view letters = "ab";
    bool hasCapsulePicture = false;
};

std::vector<std::string> spriteNames(const std::string& name, const std::map<std::string_view, Frames>& exceptions) {
    const auto found = exceptions.find(name);
    const Frames frames = found == exceptions.end() ? Frames{} : found->second;
    std::vector<std::string> names;
    for (const char letter : frames.letters)
        names.push_back(name + letter);
    if (frames.hasCapsulePicture)
        names.push_back(name + "_ガチャ");
    return names;
}

// What a column may hold, from what the game does with its value. A table that breaks one stops the game at start,
// before a wrong number can reach the save. Columns count from 0.
struct ColumnRange {
    enum Kind { Whole, Real, Positive }; // a real above `lowest`: a factor
    int first;
    int last;
    Kind kind;
    double lowest;
    double highest;
};

// A money figure never passes the status's ceiling, and a heart-coin price never its purse.
constexpr double money = StatusManager::NUMBER_MAX;
constexpr double heartCoins = StatusManager::SMONEY_MAX;
// Experience is counted on a gauge of floats, which holds whole numbers exactly up to here.
constexpr double experience = (1 << 24) - 1;
// The income factors of a tank level and of a training grade. A tank's next-level label divides one level's by
// the one before, and this keeps the quotient and every product of the income formula finite.
constexpr double factor = 1e6;
// The percent that a souvenir or a main-tank animal adds to all income: with all of them owned, income stays finite.
constexpr double bonusPercent = 500;
// A souvenir's animal above this is a main-tank animal.
constexpr int mainTankAnimals = 1000;
// Capsule plays: far from where adding the machine's own count could overflow.
constexpr double plays = 1'000'000;

const std::map<std::string_view, std::vector<ColumnRange>> columnRanges{
    {"CharDataMaster",
     {{4, 4, ColumnRange::Real, 0, money / 1000},
      {5, 5, ColumnRange::Positive, 0, factor},
      {6, 6, ColumnRange::Real, 0, money / 1000},
      {7, 7, ColumnRange::Positive, 0, factor},
      {8, 8, ColumnRange::Whole, 1, GameConstants::RANK_NUM},
      {9, 9, ColumnRange::Whole, 1, GameConstants::TANK_NUM},
      {10, 10, ColumnRange::Whole, 1, 10}}},
    {"FExp", {{1, 1, ColumnRange::Whole, 1, experience}}},
    {"FStageData",
     {{2, 2, ColumnRange::Whole, 1, GameConstants::FISHING_LEVEL_MAX},
      {3, 3, ColumnRange::Whole, 0, experience},
      {4, 4, ColumnRange::Real, 0, money},
      // 0 or less leaves the place empty.
      {5, 11, ColumnRange::Whole, INT_MIN, GameConstants::FISH_NUM}}},
    {"TankData",
     {{1, 1, ColumnRange::Whole, 0, 1},
      {2, 2, ColumnRange::Whole, 1, GameConstants::RANK_NUM},
      {4, 12, ColumnRange::Whole, 0, heartCoins}}},
    {"BonusItemData",
     {{3, 3, ColumnRange::Whole, 0, GameConstants::FISH_NUM},
      {4, 4, ColumnRange::Whole, 1, mainTankAnimals + GameConstants::BFISH_NUM},
      {5, 5, ColumnRange::Whole, 0, bonusPercent},
      {7, 7, ColumnRange::Real, 0, money / 1000}}},
    // Centimetres, which a catch's size is drawn between.
    {"CollectionData", {{3, 4, ColumnRange::Whole, 1, 100'000}}},
    {"TankAbi", {{1, 1, ColumnRange::Real, 1, factor}}},
    // Whole percents.
    {"FishingPer", {{0, FishingPerData::PROFILE_NUM - 1, ColumnRange::Whole, 0, 100}}},
    {"BCharDataMaster",
     {{3, 3, ColumnRange::Whole, 0, GameConstants::FISH_NUM},
      {4, 4, ColumnRange::Whole, 0, bonusPercent},
      {5, 5, ColumnRange::Whole, 0, plays}}},
    {"ThemeData", {{0, 0, ColumnRange::Whole, 0, 1}, {2, 2, ColumnRange::Whole, 0, GameConstants::FISHING_STAGE_NUM}}},
    // The five kinds of luck.
    {"OmikujiData", {{1, 1, ColumnRange::Whole, 1, 5}}},
    {"RankGradeUpEffectData", {{1, RankGradeUpEffectData::RANK_GRADE_MAX, ColumnRange::Positive, 0, factor}}},
    {"RankGradeUpCostData", {{1, RankGradeUpCostData::RANK_GRADE_MAX, ColumnRange::Whole, 0, heartCoins}}},
    {"AchievementCountData", {{1, AchievementCountData::ACHIEVEMENT_RANK_MAX, ColumnRange::Whole, 0, INT_MAX}}},
    {"ObjeData", {{2, 2, ColumnRange::Whole, -1, GameConstants::TANK_NUM}, {4, 4, ColumnRange::Whole, 1, 2}}},
    {"AcceData",
     {{5, 5, ColumnRange::Whole, 0, GameConstants::FISH_NUM}, {6, 6, ColumnRange::Whole, 1, GameConstants::FISH_NUM}}},
};

void checkRange(const TableRow& row, int column, const ColumnRange& range) {
    const bool isPositive = range.kind == ColumnRange::Positive;
    const double value = range.kind == ColumnRange::Whole ? row.integer(column) : row.real(column);
    if (value > range.highest || value < range.lowest || (isPositive && value == range.lowest))
        row.fail(column, fmt::format("{} must be {} {} and at most {}", row.quoted(column),
                                     isPositive ? "more than" : "at least", range.lowest, range.highest));
}

void checkRanges(const std::string& table, const TableRows& rows) {
    const auto ranges = columnRanges.find(table);
    if (ranges == columnRanges.end())
        return;
    for (const TableRow& row : rows)
        for (const ColumnRange& range : ranges->second)
            for (int column = range.first; column <= range.last; ++column)
                checkRange(row, column, range);
}

int totalAchievementId(GameConstants::ACHIEVEMENT_TYPE type) {
    return static_cast<int>(type) - static_cast<int>(GameConstants::ACHIEVEMENT_TYPE::BUS_REWARD) + 1;
}

} // namespace

void MasterData::load(const TextLoader& loader) {
    // Ranges are checked once every table has been read, so that a field that is missing or not a number is
    // reported first, as its record meets it.
    std::vector<std::pair<std::string, TableRows>> read;
    const auto allRows = [&](const char* name, int atLeast) {
        return read.emplace_back(name, loader.loadCSVData(name, "\t", atLeast)).second;
    };
    const auto firstRows = [&](const char* name, int count) {
        TableRows rows = loader.loadCSVData(name, "\t", count);
        rows.erase(rows.begin() + count, rows.end());
        return read.emplace_back(name, std::move(rows)).second;
    };

    charDatas = CharDataMaster(allRows("CharDataMaster", FISH_NUM));
    fishingExpTable.append(0);
    for (const TableRow& row : firstRows("FExp", FISHING_LEVEL_MAX - 1))
        fishingExpTable.append(row.integer(1));
    fill(fStageDataList, firstRows("FStageData", FISHING_STAGE_NUM));
    fill(tankDataList, firstRows("TankData", TANK_NUM));
    fill(bonusItems, firstRows("BonusItemData", BONUS_ITEM_NUM));
    collectionData = CollectionDataMaster(allRows("CollectionData", 1));
    tankAbiList.append(0.0);
    for (const TableRow& row : firstRows("TankAbi", TANK_RANK_MAX))
        tankAbiList.append(row.real(1));
    fPerData = FishingPerData(firstRows("FishingPer", FStageData::INDEX_CNT_MAX));
    fill(bCharaDatas, firstRows("BCharDataMaster", BFISH_NUM));
    fill(themeDatas, firstRows("ThemeData", THEME_NUM));
    fill(omikujiDatas, allRows("OmikujiData", 1));
    fill(gradeAbiList, firstRows("RankGradeUpEffectData", RANK_NUM));
    fill(gradeUpCostDatas, firstRows("RankGradeUpCostData", RANK_NUM));
    fill(achievementCountDatas, firstRows("AchievementCountData", TOTAL_ACHIEVEMENT_TYPE_NUM));
    fill(achievementBonusDatas, firstRows("AchievementBonusData", TOTAL_ACHIEVEMENT_TYPE_NUM));
    fill(objeDatas, firstRows("ObjeData", OBJE_NUM));
    fill(acceDatas, firstRows("AcceData", ACCE_NUM));
    for (const auto& [table, rows] : read)
        checkRanges(table, rows);
    checkRelations();
}

// What a single column's range cannot say. Ids are row numbers in these tables.
void MasterData::checkRelations() const {
    for (int id = 1; id <= charDatas.getLimit(); ++id) {
        const CharData& animal = charDatas.getData(id);
        const int top = CharData::CHARACTOR_MAX_STEP;
        if (animal.getPerformance(top) > money)
            TableRow::fail("CharDataMaster", id, 5, fmt::format("the income of level {} passes {}", top, money));
        if (animal.getCost(top) > money)
            TableRow::fail("CharDataMaster", id, 7, fmt::format("the price of level {} passes {}", top, money));
    }
    for (int id = 1; id < fStageDataList.size(); ++id) {
        if (fStageDataList[id].fishIndexes.empty())
            TableRow::fail("FStageData", id, 5, "the stage has no animal");
    }
    for (int id = 1; id < bonusItems.size(); ++id) {
        if (const int animal = bonusItems[id].relFishIndex; animal > FISH_NUM && animal <= mainTankAnimals)
            TableRow::fail("BonusItemData", id, 4, fmt::format("\"{}\" names no animal", animal));
    }
    for (int id = 1; id < objeDatas.size(); ++id) {
        const ObjeData& find = objeDatas[id];
        if (find.tankID == 0)
            TableRow::fail("ObjeData", id, 2, "\"0\" names no tank");
        // The floor lays out 4 spots in front of a small tank and 10 of a middle one, then one at each side. A find
        // that takes two spots stands in front.
        const int frontSpots = find.tankID > 0 && tankDataList[find.tankID].tankType == 1 ? 10 : 4;
        const int lastSpot = find.size == 2 ? frontSpots - 1 : frontSpots + 2;
        if (find.tankID > 0 && find.posInidex != ObjeData::OWN_PLACE &&
            (find.posInidex < 1 || find.posInidex > lastSpot))
            TableRow::fail("ObjeData", id, 3,
                           fmt::format("\"{}\" must be at least 1 and at most {}, or {}, beside tank {}",
                                       find.posInidex, lastSpot, ObjeData::OWN_PLACE, find.tankID));
    }
    for (int row = 1; const ThemeData& theme : themeDatas) {
        // The themes that the capsule machine can give each kind of tank.
        const auto [lowest, highest] =
            theme.tankType == 1 ? std::pair{static_cast<int>(THEME_TYPE::SP1), static_cast<int>(THEME_TYPE::SP10)}
                                : std::pair{static_cast<int>(TANK_THEME::SP1), static_cast<int>(TANK_THEME::SP14)};
        if (theme.themeNo < lowest || theme.themeNo > highest)
            TableRow::fail("ThemeData", row, 1,
                           fmt::format("\"{}\" must be at least {} and at most {}", theme.themeNo, lowest, highest));
        ++row;
    }
}

void MasterData::checkPictures(const std::function<bool(const std::string&)>& exists) const {
    const auto need = [&](const char* table, int row, int column, const std::string& cell, const std::string& picture) {
        if (!exists(picture))
            TableRow::fail(table, row, column,
                           fmt::format("{:?} names the picture {:?}, which no pack holds", cell, picture));
    };
    for (int id = 1; id <= charDatas.getLimit(); ++id)
        for (const std::string& frame : GetFishSpriteNames(id))
            need("CharDataMaster", id, 1, charDatas.getData(id).name, frame);
    for (int id = 1; id < bCharaDatas.size(); ++id)
        for (const std::string& frame : GetBFishSpriteNames(id))
            need("BCharDataMaster", id, 1, bCharaDatas[id].name, frame);
    for (int id = 1; id < acceDatas.size(); ++id)
        need("AcceData", id, 1, acceDatas[id].name1, acceDatas[id].spriteName());
    for (int id = 1; id < objeDatas.size(); ++id)
        need("ObjeData", id, 0, std::to_string(objeDatas[id].index), objeDatas[id].spriteName());
    // The fortune game pictures each row's fortune by its place in the table.
    for (int row = 0; row < omikujiDatas.size(); ++row) {
        const OmikujiData& fortune = omikujiDatas[row];
        need("OmikujiData", row + 1, 1, std::to_string(fortune.type), fmt::format("Stamp{}", fortune.type));
        need("OmikujiData", row + 1, 0, std::to_string(fortune.index), fmt::format("Item1_{}", row));
    }
}

std::vector<std::string> MasterData::GetFishSpriteNames(int fishType) const {
    static const std::map<std::string_view, Frames> exceptions{
        {"フジヤマカシパン", {"a"}}, {"ユメナマコ", {"a"}},      {"クロウミガメ", {"abc"}}, {"アオウミガメ", {"abc"}},
        {"アカウミガメ", {"abc"}},   {"ニシキアナゴ", {"abcd"}}, {"ホシエイ", {"abcdef"}},
    };
    return spriteNames(charDatas.getData(fishType).name, exceptions);
}

std::vector<std::string> MasterData::GetBFishSpriteNames(int bFishType) const {
    static const std::map<std::string_view, Frames> exceptions{
        {"マンタ", {"abcdefghijklmn"}},
        {"親ペンギン", {"abcdefghi"}},
        {"イルカ", {"abcd"}},
        {"ヒメツバメウオ", {"ab", true}},
        {"デバスズメダイ", {"ab", true}},
        {"ショーベタ", {"ab", true}},
        {"ミッシー", {"z"}},
        {"ジンベエザメ", {"z"}},
        {"マッコウクジラ", {"z"}},
        {"ヨスジフエダイ", {"z", true}},
        {"ジェリービーンテトラ", {"z", true}},
        {"タイガークイーン", {"z", true}},
        {"イトヒキテンジクダイ", {"z", true}},
        {"カクレナイクマノミ", {"z", true}},
        {"クマササハナムロ", {"z", true}},
        {"オグロクロユリハゼ", {"z", true}},
        {"プリステラ", {"z", true}},
    };
    return spriteNames(bCharaDatas[bFishType].name, exceptions);
}

std::string MasterData::GetRankByType(int fishType) {
    return RANK_STRINGS[(std::clamp(fishType, 1, FISH_NUM) - 1) / 10];
}

double MasterData::getCharSpeed(int index, int step, int stock, int tankRank, double /*rankBonus*/,
                                double nowArchivementsBonus, int rankGrade) const {
    if (stock == 0)
        return 0.0;
    const CharData& animal = charDatas.getData(index);
    return GetGradeAbi(animal._rank, rankGrade) *
           (GetTankAbi(tankRank) * ((animal.getPerformance(step) * stock) * nowArchivementsBonus));
}

std::string MasterData::GetTankNextAbiStr(int tankRank) const {
    if (tankRank == TANK_RANK_MAX)
        return "";
    if (tankRank < 2)
        return "売上自動回収";
    return "さらに売上 " + std::to_string(static_cast<int>(tankAbiList[tankRank + 1] / tankAbiList[tankRank])) + " 倍";
}

int MasterData::GetFishingFishLevel(int fishType) {
    if (fishType <= 10)
        return 0;
    if (fishType <= 40)
        return 3;
    if (fishType <= 60)
        return 5;
    return fishType <= 80 ? 8 : 10;
}

std::string MasterData::GetFStageImgName(int stageNo) {
    switch (stageNo) {
    case 4: return "SP暑い海";
    case 8: return "SP寒い海";
    case 12: return "SP大きい川";
    case 16: return "SP虹の海";
    case 20: return "SPおかしな海";
    case 24: return "SP雪ふる海";
    case 25: return "賑やかな川_昼";
    case 28: return "SPモノクロの海";
    case 32: return "SP不思議な海";
    default: break;
    }
    switch (stageNo % 4) {
    case 1: return "普通の海_昼";
    case 2: return "普通の海_夕";
    default: return "普通の海_夜";
    }
}

std::string MasterData::themeName(int tankType, int themeNo) const {
    for (const ThemeData& theme : themeDatas) {
        if (theme.tankType == tankType && theme.themeNo == themeNo)
            return theme.themeName;
    }
    return "Default";
}

int MasterData::GetShowEffectCoef(int resultType) {
    return resultType >= 0 && resultType <= 2 ? 10 - 3 * resultType : 2;
}

MasterData::ACHIEVEMENT_REWARD_TYPE MasterData::GetAchievementRewardType(bool /*isDaily*/, ACHIEVEMENT_TYPE type) {
    using enum ACHIEVEMENT_TYPE;
    switch (type) {
    case DAILY_BUS_REWARD:
    case DAILY_MINI_GACHA:
    case BUS_REWARD: return ACHIEVEMENT_REWARD_TYPE::CHICKET;
    case DAILY_SHOW:
    case BIG_FISH_COUNT: return ACHIEVEMENT_REWARD_TYPE::SUB_MONEY;
    case DAILY_FISHING:
    case DAILY_ALL:
    case FISHING: return ACHIEVEMENT_REWARD_TYPE::SP_ROD;
    default: return ACHIEVEMENT_REWARD_TYPE::MAIN_MONEY;
    }
}

int MasterData::GetAchievementValue_Daily(ACHIEVEMENT_TYPE type) {
    using enum ACHIEVEMENT_TYPE;
    switch (type) {
    case DAILY_BUS_REWARD: return 2;
    case DAILY_MINI_GACHA: return 6;
    case DAILY_SHOW: return 2;
    case DAILY_FISHING: return 14;
    case DAILY_ALL: return 4;
    default: return -1;
    }
}

int MasterData::GetAchievementValue_Total(ACHIEVEMENT_TYPE type, int step) const {
    logDebug("GetAchievementValue_Total{},AchievementCountData", achievementCountDatas.size());
    return achievementCountDatas[totalAchievementId(type)].GetCount(step);
}

int MasterData::GetAchievementBonus_Total(ACHIEVEMENT_TYPE type, int step) const {
    logDebug("GetAchievementBonus_Total{},AchievementBonusData", achievementBonusDatas.size());
    return achievementBonusDatas[totalAchievementId(type)].GetBonus(step);
}

} // namespace kelp
