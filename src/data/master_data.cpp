#include "data/master_data.h"

#include "engine/core/log.h"

#include <algorithm>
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

int totalAchievementId(GameConstants::ACHIEVEMENT_TYPE type) {
    return static_cast<int>(type) - static_cast<int>(GameConstants::ACHIEVEMENT_TYPE::BUS_REWARD) + 1;
}

} // namespace

void MasterData::load(const TextLoader& loader) {
    const auto allRows = [&](const char* name, int atLeast) { return loader.loadCSVData(name, "\t", atLeast); };
    const auto firstRows = [&](const char* name, int count) {
        TableRows rows = allRows(name, count);
        rows.erase(rows.begin() + count, rows.end());
        return rows;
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
