#pragma once

#include "data/game_constants.h"
#include "data/save_load.h"
#include "data/save_notice.h"
#include "data/save_record.h"
#include "data/themes.h"
#include "engine/tasks/event.h"
#include "engine/tasks/observable.h"
#include "frame/singleton.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

// The states of a souvenir and of an accessory, as the save holds them.
enum SouvenirState : int { SOUVENIR_LOCKED = -1, SOUVENIR_UNLOCKED, SOUVENIR_RELEASED, SOUVENIR_FAVOURITE };
enum AccessoryState : int { ACCESSORY_LOCKED = -1, ACCESSORY_UNLOCKED, ACCESSORY_OBTAINED };

class MySQL;

// The player's progress and everything derived from it; the only road by which the game reads, changes and saves it.
// It lives for the whole game, loads the save when it wakes and runs the economy's clock.
//
// No setter saves: changes reach the disk with the next _save(). Things are numbered from 1, and a number outside the
// stored list throws std::out_of_range unless a comment says otherwise. Moments are MyUtil::GetMsec() values. The
// implementation is in data/status/, one file a subject.
class StatusManager : public Singleton<StatusManager> {
public:
    using FSTAGE_STAT = GameConstants::FSTAGE_STAT;
    using ACHIEVEMENT_TYPE = GameConstants::ACHIEVEMENT_TYPE;

    static constexpr double NUMBER_MAX = 1e159; // 1000 to the power 53
    static constexpr int SMONEY_MAX = 9'999'999;
    static constexpr int CHICKET_MAX = 999;
    static constexpr int GEM_MAX = 999;
    static constexpr int STOCK_MAX = 999; // of each kind of animal
    // A tank opens with these when its first animal arrives.
    static constexpr int OPENING_TANK_LEVEL = 2;
    static constexpr int OPENING_CLEAN_TIME = 120;
    // The longest absence that is credited, and the absence after which the rods are full again.
    static constexpr std::int64_t LIMIT_HOUCHI_MILLSEC = 7'200'000;
    static constexpr std::int64_t ROD_RECOVER_HOUCHI_MILLSEC = 3'600'000;

    // The cool-downs, in the order in which the clock counts them down, each with the length that play starts it at.
    struct CoolTime {
        std::int64_t MyData::* member;
        std::int64_t fullLength;
    };
    static constexpr std::array<CoolTime, 5> COOL_TIMES = {{
        {&MyData::gachaCoolTime, static_cast<std::int64_t>(GameConstants::MINI_COOL_TIME)},
        {&MyData::presentBoxCoolTime, GameConstants::PRESENT_INTERVAL},
        {&MyData::rodCoolTime, GameConstants::ROD_COOL_TIME_MSEC},
        {&MyData::busCoolTime, GameConstants::BUS_COOL_TIME},
        {&MyData::showCoolTime, GameConstants::SHOW_COOL_TIME},
    }};
    // A clock set back lengthens a cool-down by as much as the longest absence credited, but never past this, however
    // often it is set back: so this is also the most that a save can hold.
    static constexpr std::int64_t longestCoolTime(const CoolTime& coolTime) {
        return coolTime.fullLength + LIMIT_HOUCHI_MILLSEC;
    }

    // ---- Change events
    // They are raised inside the setter, a frame before _PERSEC_MONEY follows.

    Event<> GradeChanged;
    Event<int> CharaSpecChanged; // the animal whose level changed, or -1 when the income of many did
    Event<> BonusItemChanged;
    Event<> AchValChanged;
    Event<int> TankLevelChanged; // the tank
    Event<> GemChanged;

    // ---- Loading and saving

    // Refreshes the live values from the record.
    void load();
    // Saves everything, unless the game is suspended. The reason only goes to the log.
    void _save(std::string_view reason);
    // The record as it is now, but for money, heart coins and levels, which are copied in at each save.
    const MyData& record() const { return myData; }

    // The stored save stands, and the next _save() tries everything again.
    Event<> SaveFailed;
    bool isAwaken = false;                      // the save is loaded and the time away applied
    SaveResets resetsAtLaunch;                  // what the load could not read
    std::optional<RepairNotice> noticeAtLaunch; // what the player is to be told of a repaired save

    // ---- The clock

    // Saves and suspends; resumes and applies the time away.
    void _chudan();
    void _active();
    // Credits the time since the last stamp to the cool-downs, the rods and the idle pool. The floor pays the pool out.
    void applyHouchiTime();
    // Advances the cool-downs and earns the income of that time.
    void setForwardTime(std::int64_t ms);
    void myUpdate();
    void refreshDailyAchievements();

    bool isDailyRefreshed = false; // a new day began; the achievements pop clears it

    // Idle seconds waiting to be paid out as money, and extra ones paid with them.
    std::int64_t houchi_sec() const { return myData.houchi_pool_sec; }
    void setHouchiSec(std::int64_t value) { myData.houchi_pool_sec = notNegative(value); }
    std::int64_t bonus_sec() const { return myData.houchi_bonus_sec; }
    void setBonusSec(std::int64_t value) { myData.houchi_bonus_sec = notNegative(value); }

    // Milliseconds left.
    std::int64_t GachaCoolTime() const { return myData.gachaCoolTime; }
    void SetGachaCoolTime(std::int64_t value) { myData.gachaCoolTime = notNegative(value); }
    std::int64_t PresentBoxCoolTime() const { return myData.presentBoxCoolTime; }
    void SetPresentBoxCoolTime(std::int64_t value) { myData.presentBoxCoolTime = notNegative(value); }
    std::int64_t BusCoolTime() const { return myData.busCoolTime; }
    void SetBusCoolTime(std::int64_t value) { myData.busCoolTime = notNegative(value); }
    std::int64_t RodCoolTime() const { return myData.rodCoolTime; }
    void SetRodCoolTime(std::int64_t value) { myData.rodCoolTime = notNegative(value); }
    std::int64_t showCoolTime() const { return myData.showCoolTime; }
    void setShowCoolTime(std::int64_t value) { myData.showCoolTime = value; }

    // ---- Currencies

    // Held within 0 and the maximum. Spending makes the next frame run the one-second step at once.
    double money() const { return moneyRp.get(); }
    void setMoney(double value);
    int smoney() const { return smoneyRp.get(); } // heart coins
    void setSmoney(int value);
    // Capped at 999, with no lower bound.
    std::int64_t chicket() const { return myData.chicket; } // capsule tickets
    void setChicket(std::int64_t value);
    std::int64_t gem() const { return myData.gem; }
    void setGem(std::int64_t value);

    // For watching; write through the setters.
    Observable<double> moneyRp{0.0};
    Observable<int> smoneyRp{0};

    // ---- Income, in money a second

    // Recomputes the figures below. It runs by itself on the frame after one of their inputs changed.
    void calcTotalSpec();
    double getPERSEC() const { return _PERSEC_MONEY; }
    double getPERSECB() const { return _PERSEC_MONEY_BONUS; }
    float getPERSEC_S() const { return _PERSEC_SMONEY; }
    double NOW_BONUS() const { return _NOW_BONUS; }
    int statusHenkaFlg() const { return _statusHenkaFlg; }
    // Holds the income at 0, as during the opening story.
    void SetStopMoneyFlg(bool value);

    // One kind now (plusStep 0), at its next level (1) or as a single fresh catch (-1).
    double GetCharaSpec(int idx, int plusStep) const;
    // The ten kinds of a rank, as if all were in tanks of level 1.
    double GetRankSpec(int rank, int plusGrade) const;
    double GetTankSpeck(int tankID) const;
    double GetTankBonus(int tankLevel) const;
    // The owned kind whose next level is cheapest, or -1.
    int getLowestCostIdx() const;

    double _PERSEC_MONEY = 0;
    double _PERSEC_MONEY_BONUS = 0; // always 0
    float _PERSEC_SMONEY = 0;       // heart coins a second
    double _NOW_BONUS = 1;          // the factor from souvenirs and main-tank animals

    // ---- The show

    void SetShow(bool isStart);
    double CurShowBonus() const { return curShowBonus; }
    void SetCurShowBonus(double value) { curShowBonus = value; }
    double ShowEffect() const { return showEffect; }
    void SetShowEffect(double value) { showEffect = value; }
    double ShowEffectBase() const { return showEffectBase; }
    void SetShowEffectBase(double value) { showEffectBase = value; }
    std::int64_t ShowPlayStartTime() const { return showPlayStartTime; }
    void SetShowPlayStartTime(std::int64_t value) { showPlayStartTime = value; }
    double LastShowBonus() const { return myData.lastShowBonus; }
    void SetLastShowBonus(double value) { myData.lastShowBonus = value; }

    bool isShowNow = false;
    double curShowBonus = 0;   // multiplies the income while the show runs
    double showEffect = 0;     // the extra money that it has earned
    double showEffectBase = 0; // what the lowest multiplier would have earned
    std::int64_t showPlayStartTime = 0;

    // ---- Heart coins on the floor

    int SmoneyGetUnit() const { return smoneyGetUnit; }
    int CUR_SMONEY_GET_UNIT() const { return curSmoneyGetUnit; }
    void SetCurSmoneyGetUnit(int value) { curSmoneyGetUnit = value; }
    std::int64_t HouchiSecS() const { return houchi_sec_s; }
    void SetHouchiSecS(std::int64_t value) { houchi_sec_s = value; }
    int SmoneyCoinCnt() const { return myData.smoneyCointCnt; }
    void SetSmoneyCoinCnt(int value) { myData.smoneyCointCnt = notNegative(value); }
    // The coins due for the idle seconds, which it uses up.
    int GetHouchiSmoneyCnt();
    // Time spent away from the floor counts as idle.
    void SetIsSmoneyField(bool isSmoneyFieldNow);
    bool IsCleanerAvail() const;

    int smoneyGetUnit = 10;        // what one coin is worth
    int curSmoneyGetUnit = 0;      // the coin that the next visitor may drop, renewed every minute; 0 once taken
    std::int64_t houchi_sec_s = 0; // idle seconds not yet turned into coins

    // ---- Small-tank animals and their ranks

    int getCharStock(int loadIdx) const;
    // At most 999. A first catch unlocks the kind's souvenir and may open the main tank.
    void setCharStock(int loadIdx, int num);
    int getCharSteps(int loadIdx) const; // the level
    void setCharSteps(int loadIdx, int step);
    // Both count the kinds owned.
    int GetHaveCharaCnt() const;
    int GetFishFindNum() const { return GetHaveCharaCnt(); }
    std::vector<int> GetReleasedFishs() const;
    bool IsCompleted() const;

    // Keeps the largest and the smallest size caught; they are -1 before the first.
    void SetFishSize(int index, int size);
    int GetFishMaxSize(int index) const { return myData.fishSizeList.at(index); }
    int GetFishMinSize(int index) const { return myData.fishMinSizeList.at(index); }

    // New catches: each is placed in its default tank, which opens, and waits to be shown arriving.
    void AddNewGetList(const std::vector<int>& newList);
    bool IsNewGetExist() const { return !myData.newGetList.empty(); }
    bool IsNewGet(int type) const;
    // Takes the waiting kinds off the list.
    std::vector<int> GetNewGetList();

    bool IsRankFishHave(int rank) const;
    // A rank that does not exist reads as 0 and cannot be set.
    int GetRankGrade(int rank) const;
    void SetRankGrade(int rank, int grade);
    // The highest rank that the released stages offer.
    int GetAvailRank() const;

    ObservableList<int> charstepsRp; // the levels, for watching

    // ---- Small tanks

    int GetTankLevel(int tankID) const { return myData.tankLevels.at(tankID); } // -1 while locked
    void SetTankLevel(int tankID, int level);
    int GetTankCleanTime(int tankID) const { return myData.tankCleanTimes.at(tankID); }
    void SetTankCleanTime(int tankID, int time) { myData.tankCleanTimes.at(tankID) = time; }
    std::int64_t GetTankCleanedTime(int tankID) const { return myData.tankCleanedTimes.at(tankID); }
    void SetTankCleanedTime(int tankID, std::int64_t time) { myData.tankCleanedTimes.at(tankID) = time; }
    // The tank that a kind lives in, or -1.
    int GetFishSetTank(int fishIdx) const { return myData.fishSetTankIDs.at(fishIdx); }
    void SetFishSetTank(int fishIdx, int setTankID) { myData.fishSetTankIDs.at(fishIdx) = setTankID; }
    std::vector<int> GetSetFish(int tankID) const;

    // Set to 1 whenever the level of an animal or a tank changes. Each reader clears an element of its own.
    std::array<int, 10> updatedFlagForSync{};
    void UpFlagForSync() { updatedFlagForSync.fill(1); }

    // ---- Themes

    // As numbers of TANK_THEME and THEME_TYPE.
    int GetTankTheme(int tankID) const { return myData.tankThemes.at(tankID); }
    void SetTankTheme(int tankID, int theme) { myData.tankThemes.at(tankID) = theme; }
    int bigTankTheme() const { return myData.bigTankTheme; }
    void setBigTankTheme(int value) { myData.bigTankTheme = value; }
    // Only 1 means unlocked: a migrated save holds -1 as well as 0. A theme beyond the list reads as 0.
    int GetTankThemesAvail(TANK_THEME type) const;
    void SetTankThemesAvail(TANK_THEME type, int isAvail);
    int GetBigTankThemesAvail(THEME_TYPE type) const;
    void SetBigTankThemesAvail(THEME_TYPE type, int isAvail);
    // The positions in Pro::themeDatas of the themes that can be won now.
    std::vector<int> GetAvailThemeNoList() const;

    // ---- The main tank

    bool IsBigTankEnable() const { return isBigTankEnable; }
    int getBCharStock(int idx) const;
    // At most 999. The first one unlocks its souvenirs.
    void setBCharStock(int idx, int num);
    int GetBigTankCharaAvailNum() const; // kinds owned
    // The kinds that the DX capsule machine can give, with or without regard to the plays they take.
    std::vector<int> GetAvailBFishList(bool withPlayCnt) const;
    // The animals and the companions in slots 0 and 1; -1 for none, and for any other slot.
    int GetBigTankCharaType(int index) const;
    void SetBigTankCharaType(int index, int type);
    int GetBigTankSubCharaType(int index) const;
    void SetBigTankSubCharaType(int index, int type);

    bool isBigTankEnable = false;

    // ---- Fishing

    // A stage that does not exist is LOCKED and cannot be set.
    FSTAGE_STAT GetFishingStageStat(int stageNo) const;
    void SetFishingStageStat(int stageNo, FSTAGE_STAT stat);
    int GetFishingStagePlayCnt(int stageNo) const { return myData.fishingStagePlayCnt.at(stageNo); }
    void SetFishingStagePlayCnt(int stageNo, int playCnt) { myData.fishingStagePlayCnt.at(stageNo) = playCnt; }
    int FishingLevel() const { return myData.fishingLevel; }
    void SetFishingLevel(int value) { myData.fishingLevel = value; }
    int FishingExp() const { return myData.fishingExp; }
    void SetFishingExp(int value) { myData.fishingExp = value; }
    int GetRodCnt() const { return myData.rodCnt; }
    void SetRodCnt(int value) { myData.rodCnt = value; }
    int GetSpRodCnt() const { return myData.spRodCnt; }
    void SetSpRodCnt(int value) { myData.spRodCnt = value; }
    int RodRecoverCnt() const { return myData.rodRecoverCnt; }
    void SetRodRecoverCnt(int value) { myData.rodRecoverCnt = value; }

    // Finds are hoisted from position 0 to 7, where they are obtained. One that does not exist stays at 0.
    int GetObjePos(int index) const;
    void SetObjePos(int index, int position);
    int GetObjeAvail(int index) const;
    // The obtained find that stands at a tank, or -1.
    int GetObjeIndex(int tankID) const;
    int GetEntranceObjeAvail() const;

    // ---- Souvenirs and accessories

    // -1 locked, 0 unlocked, 1 released, 2 favourite. A souvenir that does not exist reads as 0 and cannot be set.
    int GetBonusItemStat(int itemIndex) const;
    void SetBonusItemStat(int itemIndex, int value);
    // A fifth favourite displaces the lowest-numbered one.
    void SetBonusItemFav(int index, bool isFav);

    // -1 locked, 0 unlocked, 1 obtained.
    int GetAcceStat(int index) const { return myData.acceStats.at(index); }
    void SetAcceStat(int index, int value);
    // Whether a locked accessory has had its condition met.
    bool IsNewAcce() const;
    // The accessories worn in slots 1 to 3; 0 for none, and for any other slot.
    int GetAcceType(int pos) const;
    void SetAcceType(int pos, int type);

    bool IsAcceStatChanged = true; // the HUD clears it

    // ---- Capsules, rewards and achievements

    // Mini capsule plays left, and DX capsule plays made.
    int gachaCnt() const { return myData.gachaCnt; }
    void setGachaCnt(int value) { myData.gachaCnt = value; }
    int DxGachaPlayCnt() const { return myData.dxGachaPlayCnt; }
    void SetDxGachaPlayCnt(int value) { myData.dxGachaPlayCnt = value; }
    // The first stage that is not released.
    int GetGachaIndexMax() const;

    // 1 while a login bonus is due, and the day of the last one.
    int LogboFlg() const { return myData.logboFlg; }
    void SetLogboFlg(int value) { myData.logboFlg = value; }
    int LastLogboDay() const { return myData.lastLogBoDay; }
    void SetLastLogboDay(int value) { myData.lastLogBoDay = value; }

    double GetRewardMoneyValue() const; // the bus
    double GetRewardSMoneyValue() const;
    int GetBonusSmoneyValue() const; // the present box and the login bonus

    // The step counts the rewards collected. Daily and total types have distinct numbers, so `isDaily` matters only to
    // the reward.
    std::int64_t GetAchievementValue(bool isDaily, ACHIEVEMENT_TYPE type) const;
    void SetAchievementValue(bool isDaily, int value, ACHIEVEMENT_TYPE type);
    void AddAchievementValue(int value, ACHIEVEMENT_TYPE type);
    int GetAchievementStep(bool isDaily, ACHIEVEMENT_TYPE type) const;
    void SetAchievementStep(bool isDaily, ACHIEVEMENT_TYPE type, int step);
    double GetAchievementRewardValue(bool isDaily, ACHIEVEMENT_TYPE type, int step) const;

    // ---- Tutorials and choices. A flag is 1 once its thing is done, unless noted.

    // 0 not begun, 1 opening closed, 2 done.
    int getTutorialFlg() const { return myData.tutorialFlg; }
    void setTutorialFlg(int value) { myData.tutorialFlg = value; }
    int getConsetDialogFlg() const { return myData.consentDialogFlg; }
    void setConsentDialogFlg(int value) { myData.consentDialogFlg = value; }
    int CleanTutFlg() const { return myData.cleanTutFlg; }
    void SetCleanTutFlg(int value) { myData.cleanTutFlg = value; }
    int DXGachaTutorialFlg() const { return myData.dxGachaTutorialFlg; }
    void SetDXGachaTutorialFlg(int value) { myData.dxGachaTutorialFlg = value; }
    int ShowTutorialFlg() const { return myData.showTutorialFlg; }
    void SetShowTutorialFlg(int value) { myData.showTutorialFlg = value; }
    int AcceTutFlg() const { return myData.acceTutFlg; }
    void SetAcceTutFlg(int value) { myData.acceTutFlg = value; }
    int ReviewFlg() const { return myData.reviewFlg; }
    void SetReviewFlg(int value) { myData.reviewFlg = value; }
    // The step reached.
    int FishingTutorialFlg() const { return myData.fishingTutorialFlg; }
    void SetFishingTutorialFlg(int value) { myData.fishingTutorialFlg = value; }
    // 1 pending, 2 shown.
    int UnitTutFlg() const { return myData.unitTutFlg; }
    void SetUnitTutFlg(int value) { myData.unitTutFlg = value; }
    // 3 once the completion message has been shown.
    int CompFlg() const { return myData.compFlg; }
    void SetCompFlg(int value) { myData.compFlg = value; }
    // 1 until the floor has started once.
    int FirstPlayScene() const { return myData.firstPlayScene; }
    void SetFirstPlayScene(int value) { myData.firstPlayScene = value; }
    // The tune chosen.
    int BGMType() const { return myData.bgmType; }
    void SetBGMType(int value) { myData.bgmType = value; }
    // The balancing that the save plays by: 2 if this version began it, else 1.
    int GameVer() const { return myData.gameVer; }

    // ---- Balancing tools

    // The log is part of the save and gains a line of figures at each milestone.
    void AddTestLog(std::string_view type);
    std::string createTestLogStr(std::string_view type);
    std::string GetLogStr() const;
    // Acts as if the player had been away, and counts these skips: in all, and since the last stage was released.
    void testHouchi(int sec);
    std::int64_t testHouchiCnt() const { return myData.testHouchiCnt; }
    std::int64_t testHouchiCnt2() const { return myData.testHouchiCnt2; }
    // Jumps to a fixed point in the middle of the game.
    void LoadDataByString();
    // Stores a new save but leaves the running game alone, so it holds only if nothing saves again.
    void ResetStats();

    // ---- Leftovers of an older game. They work, but nothing in play depends on them.

    static constexpr int DEF_GACHA_STOCK_LIM = 10;
    static constexpr int GACHA_STOCK_LIMIT = DEF_GACHA_STOCK_LIM;
    static constexpr int AD_STATUS_AVAILABLE = 1;
    static constexpr int AD_STATUS_COOLING = 0;
    static constexpr int TANK_LEVEL_MAX = 10;

    // A stock of capsules that shares its cool-down with the mini capsule machine.
    void calcGachaStock();
    int useGachaStock();
    void addGachaStock(int num);
    void decStockCoolTime(std::int64_t decms);
    void checkExistSpecialBall();
    int getGachaStock() const { return gacha_stock; }
    double SPECIAL_BALL_PERCENT() const { return _SPECIAL_BALL_PERCENT; }

    // Cool-downs of a video reward and a click reward.
    void checkCMCoolSec();
    void onCompletedVideoReward(bool isCompleted);
    std::int64_t getCmCoolingSEC() const { return cm_nokori_coolsec; }
    std::int64_t getClickRewardCoolingSEC() const { return clickreward_nokori_coolsec; }
    std::int64_t getCMLastViewTime() const { return myData.video_lastView; }
    void setCMLastViewTime(std::int64_t time);
    std::int64_t getClickRewardLastViewTime() const { return myData.clickreward_lastView; }
    void setClickRewardLastViewTime(std::int64_t time);

    // Areas, over-limits and skills.
    void checkAreaNotice();
    int getAreaLv(int areaNo) const { return myData.objectLvs.at(areaNo); }
    void setAreaLv(int areaNo, int lv);
    int getOverLimitLv(int rank) const { return myData.overLimitLvs.at(rank); }
    void setOverLimitLv(int rank, int lv);
    int getSkillLv(int skillNo) const { return myData.skillStatus.at(skillNo); }
    bool getOverLimitAbleStatus(int rank) const { return overlimitAbles.at(rank); }
    int getRankOverLimitBonus(int rarelity) const { return RANKS_OVERLIMIT_BONUS.at(rarelity); }
    int getRankPerfs(int rank) const { return _RANKS_PERFS.at(rank); }
    const std::vector<int>& getRarelityBreakDown() const { return rarelityTable; }
    double getAreaPerf(int focus) const { return _AREAS_PERFS.at(focus); }
    int getAreaHumNum(int focus) const;
    int TOTAL_SKILL_LV() const { return _totalSkillLv; }
    void SetTotalSkillLv(int value) { _totalSkillLv = value; }
    int getCHARCOMPLETE_PERCENT() const { return _CHAR_COMPLETE_PERCENT; }
    double getTOTALNUM() const { return _TOTAL_CHAR_NUM; }
    bool willReviewYudo() const;

    // Prices and targets that the master tables have replaced.
    float GetTankLevelUpCost(int tankID) const;
    float GetFishingStageReleaseCost(int stageNo) const;
    std::int64_t GetAchievementClearValue(bool, ACHIEVEMENT_TYPE) const { return 10; }

    // Marks and counters.
    int getNewbieFlg(int charNo) const { return myData.newCharFlg.at(charNo); }
    void setNewbieFlg(int charNo, int flg);
    void resetNewbieFlgs();
    int ticketmoneyCnt() const { return myData.ticketmoneyCnt; }
    void setTicketmoneyCnt(int value);
    int gachaFullCnt() const { return myData.gachaFullCnt; }
    void setGachaFullCnt(int value) { myData.gachaFullCnt = value; }
    int premiumCount() const { return myData.premiumCnt; }
    void setPremiumCount(int value) { myData.premiumCnt = value; }
    int dougaCnt() const { return myData.dougaCnt; }
    void setDougaCnt(int value) { myData.dougaCnt = value; }
    int getSpecialStockFlg() const { return myData.spStockFlg; }
    void setSpecialStockFlg(int value) { myData.spStockFlg = value; }
    int openningPlayFlg() const { return myData.openningPlayFlg; }
    void setOpenningPlayFlg(int value) { myData.openningPlayFlg = value; }

protected:
    void onWake() override;
    void onStep() override;

private:
    static constexpr float smoneyGetInterval = 60.0f; // seconds between two heart coins

    template <class T>
    static T notNegative(T value) {
        return value < 0 ? 0 : value;
    }

    void keepWhatTheLoadChanged(const LoadedSave& loaded);
    void saveMigrations(const LoadedSave& loaded);
    void unlockOwnedSouvenirs();
    void write();

    void stepOneSecond();
    void stampTime(std::int64_t time);
    void shortenCoolTimes(std::int64_t ms);

    void CalcSmoneyGetUnit();
    double incomeOf(int kind, int step, int tankLevel, int grade) const;
    void unlockSouvenir(int itemIndex, int animal);
    void setNotice(int bit, bool isOn);

    MySQL* so = nullptr; // the save table, which the database holder owns
    MyData myData;

    std::int64_t now = 0;               // the last reading of the clock
    std::int64_t nonSmoneyStaTime = -1; // when the player left the floor; -1 while on it
    float deltaSum = 0;                 // seconds towards the next one-second step
    float deltaSumSmoneyGet = 0;        // seconds towards the next heart coin
    bool chudanFlg = false;             // suspended
    bool henkaFlg = false;              // run the one-second step on the next frame
    bool _statusHenkaFlg = true;        // recompute the income on the next frame
    bool stopMoneyFlg = false;

    // The state of the leftovers.
    std::vector<int> stock_genres;
    int gacha_stock = 0;
    std::int64_t pipe_nokori_ms = 0;
    double _SPECIAL_BALL_PERCENT = 0;
    int noticeFlg = 0;
    int cm_statusFlg = AD_STATUS_COOLING;
    int clickreward_statusFlg = AD_STATUS_COOLING;
    std::int64_t cm_nokori_coolsec = 0;
    std::int64_t clickreward_nokori_coolsec = 0;
    int completeVideoFlg = 0;
    bool allMax = false;
    std::array<int, 11> areaLvupCost{};
    std::array<bool, 11> overlimitAbles{};
    std::array<int, 11> RANKS_OVERLIMIT_BONUS{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 11> _RANKS_PERFS{};
    std::array<int, GameConstants::FISH_NUM + 1> newbieFlgs{};
    std::vector<int> rarelityTable;
    std::vector<double> _AREAS_PERFS;
    std::vector<int> _AREAS_HUMNUM;
    int _totalSkillLv = 0;
    int _TOTAL_AREA_LV = 0;
    int _CHAR_COMPLETE_PERCENT = 0;
    double _TOTAL_CHAR_NUM = 0;
    // Marks that are kept up to date, though nothing asks for them any more.
    std::int64_t before = 0; // when time was last applied
    bool updateFlg = false;
    bool reloadFlg = false;
    bool savedFlg = false;
    bool skillupdateFlg = false;
    bool loadedAreaCostFlg = false;
    bool loadedOvlmCostFlg = false;
};

} // namespace kelp
