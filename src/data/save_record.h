#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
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

    // Which elements of a stored list a launch takes as they stood.
    struct StoredList {
        std::size_t length = 0;      // none past the length it was stored with; 0 if the save lacks it
        std::set<std::size_t> reset; // nor these, which could not be read or lay outside what play gives
        bool isArray = false;        // the earlier edition's, as the import keeps it, of a length of its own
        bool isKept(std::size_t index) const { return index < length && !reset.contains(index); }
    };
    using StoredLists = std::map<std::string, StoredList, std::less<>>;

    // The keys whose values could not be converted to the kind of their field without loss, or that lie outside what
    // play gives the field.
    struct Misfits {
        std::vector<std::string> scalars;  // these fields are now 0, or the nearest value that play gives them
        std::vector<std::string> lists;    // these are unchanged
        std::vector<std::string> elements; // lists with elements reset, or of a length that the game never writes
        StoredLists stored;                // every list that was read
    };
    enum class KeyKind { Foreign, Scalar, List };

    // The record of a game that begins at `now`.
    static MyData NewSave(std::int64_t now);

    // Copies every field into a working copy. Other keys stay.
    SaveDictionary& ToSO(SaveDictionary& data) const;
    // The same, and also the keys outside the record, among them "ini", which says that a save exists.
    void writeAsNewSave(SaveDictionary& data, std::initializer_list<std::string_view> skippedKeys = {}) const;
    // Takes the values that are present; the other fields keep theirs. An element that cannot be read, or that lies
    // outside what play gives it, is as in a new game, except that a tank's level above the top is the top.
    Misfits Load(const SaveDictionary& data);
    // Brings every list that the game writes at one length to it: a shorter one takes a new save's values, and a longer
    // one is cut. The others are lengthened to a new save's.
    void fitLists(std::int64_t now);
    // Earlier layouts had 50 tanks and souvenirs and 20 themes of small tanks, each list with its unused element 0.
    // loadSave() tells them by exactly these lengths, and keeps only their first elements.
    static constexpr std::size_t EARLIER_LIST_SIZE = 51;
    static constexpr std::size_t EARLIER_THEME_LIST_SIZE = 21;
    static constexpr std::size_t THEME_NUM = 50;
    // Whether a list of that length under the key is an earlier layout's.
    static bool isEarlierLength(std::string_view key, std::size_t length);

    // Once lists have been fitted and the earlier layout migrated, puts right where the elements that were not kept
    // contradict the rest of the save. An accessory worn, a theme on show and an animal in the main tank have been
    // obtained. An animal that a tank holds and whose stock was not kept, or lies in a list of stocks of another length
    // than the game writes, is owned, with a stock of 1. An owned animal lives in an open tank: one without a tank goes
    // to the tank where its kind arrives, and a tank that was locked so opens. Cleaning times that were not kept are
    // those of an opening, or a locked tank's 0. The stage after a released one can be released. A new find has a tank
    // to arrive in, or leaves the list. Returns the keys of the lists that this changed.
    std::vector<std::string> settleResets(const StoredLists& stored, std::int64_t now);

    static KeyKind kindOfKey(std::string_view key);
    // The top that an element of the list under the key is capped at where it lies above, rather than reset.
    static std::optional<int> topOf(std::string_view key);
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
