#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

class SaveDictionary;

// Everything that is saved, one field for each key of the save table. StatusManager holds the game's record, and the
// rest of the game goes through its accessors.
//
// Lists are indexed by the number of the thing they describe, so element 0 is unused. Moments are MyUtil::GetMsec()
// values, and cool-downs are the milliseconds that remain.
struct MyData {
    int gameVer = 0;           // balancing: 2 for saves begun by this version, 1 for earlier ones
    std::int64_t lastTime = 0; // idle time and the change of day are measured from here

    // Currencies
    double money = 0;
    int smoney = 0;         // heart coins
    int smoneyCointCnt = 0; // coins lying on the floor
    std::int64_t chicket = 0;
    std::int64_t gem = 0;
    std::int64_t houchi_pool_sec = 0;  // idle seconds not yet paid out
    std::int64_t houchi_bonus_sec = 0; // extra seconds, paid with them

    // Small-tank animals
    std::vector<int> charstocks;     // how many are owned
    std::vector<int> charsteps;      // levels
    std::vector<int> fishSetTankIDs; // -1 for none
    std::vector<int> fishSizeList;   // the largest caught in cm, -1 for none
    std::vector<int> fishMinSizeList;
    std::vector<int> newGetList; // caught, but not yet seen arriving
    std::vector<int> rankGradeList;

    // Small tanks
    std::vector<int> tankLevels; // -1 locked, above 0 open
    std::vector<int> tankCleanTimes;
    std::vector<std::int64_t> tankCleanedTimes;
    std::vector<int> tankThemes;
    std::vector<int> tankThemesAvail; // 1 unlocked; 0, or -1 in a migrated save, not

    // Main tank
    std::vector<int> bCharstocks;
    std::vector<int> bigTankCharaTypes; // slots 0 and 1, -1 for none
    std::vector<int> bigTankSubCharaTypes;
    int bigTankTheme = 0;
    std::vector<int> bigTankThemesAvail;
    std::vector<int> acceStats; // -1 locked, 0 unlocked, 1 obtained
    int acce1Type = 0;          // the accessories worn, 0 for none
    int acce2Type = 0;
    int acce3Type = 0;
    double lastShowBonus = 0;

    // Fishing
    int rodCnt = 0;
    int spRodCnt = 0; // golden rods
    int rodRecoverCnt = 0;
    int fishingLevel = 0;
    int fishingExp = 0;
    std::vector<int> fishingStageStat; // Pro::FSTAGE_STAT
    std::vector<int> fishingStagePlayCnt;
    std::vector<int> objesAvail; // how far each find is hoisted; above 6 it is obtained

    // Collections and rewards
    std::vector<int> bonusItemStats;    // souvenirs: -1 locked, 0 unlocked, 1 released, 2 favourite
    std::vector<int> achievementValues; // both at the achievement's type + 1
    std::vector<int> achievementSteps;
    int gachaCnt = 0; // mini capsule plays left
    int dxGachaPlayCnt = 0;
    int logboFlg = 0; // 1 while a login bonus is due
    int lastLogBoDay = 0;

    // Cool-downs
    std::int64_t gachaCoolTime = 0;
    std::int64_t presentBoxCoolTime = 0;
    std::int64_t rodCoolTime = 0;
    std::int64_t busCoolTime = 0;
    std::int64_t showCoolTime = 0;

    // Tutorials and choices; their values are told at StatusManager's accessors
    int tutorialFlg = 0;
    int consentDialogFlg = 0;
    int firstPlayScene = 0;
    int fishingTutorialFlg = 0;
    int dxGachaTutorialFlg = 0;
    int showTutorialFlg = 0;
    int unitTutFlg = 0;
    int cleanTutFlg = 0;
    int acceTutFlg = 0;
    int reviewFlg = 0;
    int compFlg = 0;
    int bgmType = 0;

    // Balancing tools
    std::vector<std::string> testLogs; // a header, then a line for each milestone
    std::int64_t testHouchiCnt = 0;    // time skips
    std::int64_t testHouchiCnt2 = 0;   // those since the last stage was released

    // Kept only because existing saves hold them
    std::vector<int> newCharFlg;
    std::vector<int> stockGenres;
    std::vector<int> objectLvs;
    std::vector<int> overLimitLvs;
    std::vector<int> skillStatus;
    std::int64_t video_lastView = 0;
    std::int64_t clickreward_lastView = 0;
    int spStockFlg = 0;
    int premiumCnt = 0;
    int dougaCnt = 0;
    int ticketmoneyCnt = 0;
    int gachaFullCnt = 0;
    int openningPlayFlg = 0;
    int isShowAvail = 0; // written, never read back

    // The keys whose values could not be converted to the kind of their field without loss, or that lie outside what
    // play gives the field.
    struct Misfits {
        std::vector<std::string> scalars;  // these fields are now 0, or the nearest value that play gives them
        std::vector<std::string> lists;    // these are unchanged
        std::vector<std::string> elements; // lists whose elements outside now hold a new game's values
    };
    enum class KeyKind { Foreign, Scalar, List };

    // The record of a game that begins at `now`.
    static MyData NewSave(std::int64_t now);

    // Copies every field into a working copy. Other keys stay.
    SaveDictionary& ToSO(SaveDictionary& data) const;
    // The same, and also the keys outside the record, among them "ini", which says that a save exists.
    void writeAsNewSave(SaveDictionary& data, std::initializer_list<std::string_view> skippedKeys = {}) const;
    // Takes the values that are present; the other fields keep theirs.
    Misfits Load(const SaveDictionary& data);
    // Lengthens every list that is shorter than a new save's with a new save's values.
    void padShortLists(std::int64_t now);
    // Earlier layouts had 50 tanks and souvenirs and 20 themes of small tanks, each list with its unused element 0.
    // StatusManager::migrateLists() tells them by a list of tanks shorter than Pro::TANK_NUM, or of themes shorter
    // than THEME_NUM, and keeps only their first elements.
    static constexpr std::size_t EARLIER_LIST_SIZE = 51;
    static constexpr std::size_t EARLIER_THEME_LIST_SIZE = 21;
    static constexpr std::size_t THEME_NUM = 50;

    // How long the lists that padding can set against the rest of the save were before it.
    struct ListLengths {
        std::size_t charstocks = 0;
        std::size_t bCharstocks = 0;
        std::size_t fishSetTankIDs = 0;
        std::size_t tankLevels = 0;
        std::size_t bonusItemStats = 0;
        std::size_t tankThemesAvail = 0;
        std::size_t bigTankThemesAvail = 0;
        std::size_t acceStats = 0;
        std::size_t fishingStageStat = 0;
    };
    ListLengths lengths() const;
    // Once short lists have been padded and the earlier layout migrated, puts right where a new save's values
    // contradict the rest of the save. An accessory worn, a theme on show and an animal in the main tank have been
    // obtained. An owned animal lives in an open tank: one without a tank goes to the tank where its kind arrives, and
    // a tank that padding locked opens as it does at an arrival. The stage after a released one can be released.
    // `stored` are the lengths before padding. Returns the keys of the lists that this changed.
    std::vector<std::string> settlePadding(const ListLengths& stored, std::int64_t now);

    static KeyKind kindOfKey(std::string_view key);
    // The type code under which the game writes the key: one of the record's, or one beside it that the status writes.
    // Nothing for a key that the game does not know.
    static std::optional<std::string> typeCodeOf(std::string_view key);

    // Keys that a save may lack, or hold 0 or a value that cannot be read under, and what they then take: "ini" in a
    // save that holds a game, and the keys that later versions added.
    struct BackFill {
        const char* key;
        int value;
    };
    static constexpr BackFill BACK_FILLS[] = {
        {"ini", 1}, {"gameVer", 1}, {"unitTutFlg", 2}, {"cleanTutFlg", 0}, {"acceTutFlg", 0}};
    static std::optional<int> backFillOf(std::string_view key);
    // Whether an unreadable value under the key counts as 0, rather than as a new game's value or the nearest one that
    // play gives. A key outside the record counts as 0.
    static bool isZeroWhenUnreadable(std::string_view key);
    // Nothing if the key is absent, its value is no int, or the record's field does not take it.
    static std::optional<int> readInt(const SaveDictionary& data, const std::string& key);
    static void NullableToNonNullI(const std::vector<std::optional<int>>& nullableList, std::vector<int>& nonNullList);

    bool operator==(const MyData&) const = default;
};

} // namespace kelp
