#pragma once

#include "data/animal_records.h"
#include "data/aquarium_records.h"
#include "data/fishing_records.h"
#include "data/game_constants.h"
#include "data/progress_records.h"
#include "data/table.h"

#include <functional>
#include <string>
#include <vector>

namespace kelp {

// The seventeen master tables and the rules that depend on nothing else. The game has one, inside `Pro`; tools and
// tests can load their own without starting a game. An id outside its table throws std::out_of_range.
class MasterData : public GameConstants {
public:
    // A table that is missing or malformed, or that holds a value outside what its column means, throws FatalError.
    void load(const TextLoader& loader);
    // Throws FatalError, naming the row and column, for the first picture that a table names and `exists` denies.
    void checkPictures(const std::function<bool(const std::string&)>& exists) const;

    // Animals.
    const std::string& GetCharaName(int fishID) const { return charDatas.getData(fishID).nameTranslation; }
    int GetDefaultFishSetTankID(int fishID) const { return charDatas.getData(fishID).defaultTankID; }
    int GetFishSizeType(int fishID) const { return charDatas.getData(fishID).sizeType; }
    int GetFishExp(int index) const { return charDatas.getData(index).fExp; }
    const std::string& GetBFishName(int bFishType) const { return bCharaDatas[bFishType].nameTranslated; }
    // The frames of an animal; the first is its still picture.
    std::vector<std::string> GetFishSpriteNames(int fishType) const;
    std::vector<std::string> GetBFishSpriteNames(int bFishType) const;
    static std::string GetRankByType(int fishType);
    static bool GetIsBig(int fishIdx) { return fishIdx > FISH_NUM; }

    // Income.
    // A souvenir's or main-tank animal's percent as a factor, in single precision, which the balancing has always used.
    static double bonusFactor(int percent) { return static_cast<float>(percent) / 100.0f + 1.0f; }
    double GetTankAbi(int tankLevel) const { return tankLevel < 1 ? 1.0 : tankAbiList[tankLevel]; }
    double GetGradeAbi(int rank, int grade) const { return gradeAbiList[rank].GetEffect(grade); }
    // The money a second that `stock` animals of one kind earn at level `step`.
    double getCharSpeed(int index, int step, int stock, int tankRank, double rankBonus, double nowArchivementsBonus,
                        int rankGrade) const;
    std::string GetTankNextAbiStr(int tankRank) const;

    // Fishing.
    int GetFStageReqLevel(int stageNo) const { return fStageDataList[stageNo].reqLevel; }
    int GetFStageExpBonus(int stageNo) const { return fStageDataList[stageNo].expBonus; }
    std::vector<int> GetGettableFishList(int stageNo) const { return fStageDataList[stageNo].fishIndexes; }
    // The experience that leads from a fishing level to the next.
    int GetFishingNextExp(int currentLevel) const { return fishingExpTable[currentLevel]; }
    static int GetFishingFishLevel(int fishType);
    static std::string GetFStageImgName(int stageNo);

    // The aquarium.
    int GetCharaIndexByOmiyageIndex(int omiyageIdx) const { return bonusItems[omiyageIdx].fishIndex; }
    std::string GetThemeName(int theme) const { return themeName(0, theme); }
    std::string GetBigThemeName(int theme) const { return themeName(1, theme); }
    static std::array<int, 2> GetTankIDsFromLineIdx(int lineIdx) { return {2 * lineIdx + 1, 2 * lineIdx + 2}; }
    static int GetShowEffectCoef(int resultType);

    // Achievements. A target is -1 where there is none.
    static ACHIEVEMENT_REWARD_TYPE GetAchievementRewardType(bool isDaily, ACHIEVEMENT_TYPE type);
    static int GetAchievementValue_Daily(ACHIEVEMENT_TYPE type);
    int GetAchievementValue_Total(ACHIEVEMENT_TYPE type, int step) const;
    int GetAchievementBonus_Total(ACHIEVEMENT_TYPE type, int step) const;

    CharDataMaster charDatas;
    Table<int, 0> fishingExpTable;
    Table<FStageData> fStageDataList;
    Table<TankData> tankDataList;
    Table<BonusItemData> bonusItems;
    CollectionDataMaster collectionData;
    Table<double, 0> tankAbiList;
    FishingPerData fPerData;
    Table<BCharaData> bCharaDatas;
    Table<ThemeData, 0> themeDatas;
    Table<OmikujiData, 0> omikujiDatas;
    Table<RankGradeUpEffectData> gradeAbiList;
    Table<RankGradeUpCostData> gradeUpCostDatas;
    Table<AchievementCountData> achievementCountDatas;
    Table<AchievementBonusData> achievementBonusDatas;
    Table<ObjeData> objeDatas;
    Table<AcceData> acceDatas;

private:
    void checkRelations() const;
    std::string themeName(int tankType, int themeNo) const;
};

} // namespace kelp
