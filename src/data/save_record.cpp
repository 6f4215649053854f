/*
 * Ties each key of the stored dictionary to a member of MyData and to the values that play can
 * give it, in one table that saving, loading and the questions about keys all walk. Load()
 * converts and checks each stored value, fills gaps in lists from a new save, and reports what did
 * not fit and which elements were kept. fitLists() then gives the lists their full length, and
 * settleResets() uses the report to undo resets that contradict the rest of the record. They must
 * run in that order, as settleResets() indexes the lists by animal, tank and stage.
 */
#include "data/save_record.h"

#include "data/animal_records.h"
#include "data/pro.h"
#include "data/progress_records.h"
#include "data/save/save_row.h"
#include "data/save/save_value.h"
#include "data/status_manager.h"
#include "frame/value_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace kelp {
namespace {

// A pointer to a member of one of several types. std::visit gives the type back, which lets one
// table hold numbers and lists alike.
template <class... T>
using MemberOf = std::variant<T MyData::*...>;

// Holds every 64-bit integer and every double exactly.
using AnyNumber = long double;
// Stops the build where long double has too few digits: a large 64-bit integer would be rounded
// before it is compared or converted back.
static_assert(std::numeric_limits<AnyNumber>::digits >= 64);

// The values that play can give a scalar, or each element of a list. A stored one outside them is as unreadable as
// text that is no number.
struct Bounds {
    // By default every finite number is within the bounds.
    AnyNumber lowest = std::numeric_limits<AnyNumber>::lowest();
    AnyNumber highest = std::numeric_limits<AnyNumber>::max();
    bool isCapped = false; // an element above `highest` is taken as `highest`, not as unreadable

    // NaN fails both comparisons, so it counts as outside the bounds, even the default ones.
    bool hold(AnyNumber number) const { return number >= lowest && number <= highest; }
    // What an unreadable scalar counts as: 0, or the nearest value that play can give.
    AnyNumber fallback() const { return std::clamp<AnyNumber>(0, lowest, highest); }
};

// States that the screens that set them define.
constexpr int LOGIN_BONUS_DAYS = 7; // the last day of the login bonus's cycle
constexpr int COMPLETION_SHOWN = 3; // the completion message has been shown
constexpr int FIND_OBTAINED = 7;    // the top of a find's hoist

// In whole seconds, as houchi_pool_sec is, from a limit in milliseconds.
constexpr std::int64_t LONGEST_IDLE_SEC = StatusManager::LIMIT_HOUCHI_MILLSEC / 1000;

constexpr AnyNumber NO_LIMIT = std::numeric_limits<AnyNumber>::max();
constexpr Bounds COUNT = {0, NO_LIMIT};
constexpr Bounds FLAG = {0, 1};
// Whatever the clock can leave in a cool-down.
constexpr Bounds coolDown(std::int64_t MyData::* member) {
    // FIELDS is constexpr, so a member that COOL_TIMES lacks reaches the throw while compiling and
    // stops the build.
    const auto& coolTimes = StatusManager::COOL_TIMES;
    const auto coolTime = std::ranges::find(coolTimes, member, &StatusManager::CoolTime::member);
    return coolTime == coolTimes.end() ? throw std::logic_error("not a cool-down")
                                       : Bounds{0, static_cast<AnyNumber>(StatusManager::longestCoolTime(*coolTime))};
}

// One row is enough for a member to be saved, loaded and, if it is a list, fitted to its length.
// For a list, `bounds` apply to each element; lists of text are not checked against them.
struct Field {
    const char* key;
    MemberOf<int, std::int64_t, double, std::vector<int>, std::vector<std::int64_t>, std::vector<std::string>> member;
    Bounds bounds = {};
};

// The keys are fixed by the saves that exist, misspellings and all. Moments, the leftovers' lists and the list of new
// finds, which settleResets() looks over, have no bounds here.
constexpr Field FIELDS[] = {
    {"charstocks", &MyData::charstocks, {0, StatusManager::STOCK_MAX}},
    {"charsteps", &MyData::charsteps, {1, CharData::CHARACTOR_MAX_STEP}},
    {"newCharFlg", &MyData::newCharFlg},
    {"stockGenres", &MyData::stockGenres},
    {"lastTime", &MyData::lastTime},
    {"testHouchiCnt", &MyData::testHouchiCnt, COUNT},
    {"testHouchiCnt2", &MyData::testHouchiCnt2, COUNT},
    {"gachaCoolTime", &MyData::gachaCoolTime, coolDown(&MyData::gachaCoolTime)},
    {"money", &MyData::money, {0, StatusManager::NUMBER_MAX}},
    {"smoney", &MyData::smoney, {0, StatusManager::SMONEY_MAX}},
    {"gem", &MyData::gem, {0, StatusManager::GEM_MAX}},
    {"objectLvs", &MyData::objectLvs},
    {"overLimitLvs", &MyData::overLimitLvs},
    {"houchi_pool_sec", &MyData::houchi_pool_sec, {0, LONGEST_IDLE_SEC}},
    {"houchi_bonus_sec", &MyData::houchi_bonus_sec, COUNT},
    {"spStockFlg", &MyData::spStockFlg},
    {"skillStatus", &MyData::skillStatus},
    {"video_lastView", &MyData::video_lastView},
    {"clickreward_lastView", &MyData::clickreward_lastView},
    {"premiumCnt", &MyData::premiumCnt, COUNT},
    {"dougaCnt", &MyData::dougaCnt, COUNT},
    {"ticketmoneyCnt", &MyData::ticketmoneyCnt, COUNT},
    {"gachaFullCnt", &MyData::gachaFullCnt, COUNT},
    {"openningPlayFlg", &MyData::openningPlayFlg},
    {"tutorialFlg", &MyData::tutorialFlg, {0, 2}},
    {"consentDialog", &MyData::consentDialogFlg, FLAG},
    {"rodCnt", &MyData::rodCnt, {0, Pro::ROD_MAX_CNT}},
    {"spRodCnt", &MyData::spRodCnt, COUNT},
    {"newGetList", &MyData::newGetList},
    // A tank with a level above the top was bought.
    {"tankLevels", &MyData::tankLevels, {-1, Pro::TANK_RANK_MAX, true}},
    {"tankCleanTimes", &MyData::tankCleanTimes, COUNT},
    {"tankCleanedTimes", &MyData::tankCleanedTimes},
    {"fishSetTankIDs", &MyData::fishSetTankIDs, {-1, Pro::TANK_NUM}}, // the income formula uses them as indexes
    {"tankThemes", &MyData::tankThemes, {0, static_cast<int>(TANK_THEME::SP14)}},
    {"bigTankCharaTypes", &MyData::bigTankCharaTypes, {-1, Pro::BFISH_NUM}},
    {"bigTankSubCharaTypes", &MyData::bigTankSubCharaTypes, {-1, Pro::FISH_NUM}},
    {"rodCoolTime", &MyData::rodCoolTime, coolDown(&MyData::rodCoolTime)},
    {"fishingStageStat", &MyData::fishingStageStat, {0, static_cast<int>(Pro::FSTAGE_STAT::RELEASED)}},
    {"achievementValues", &MyData::achievementValues, COUNT},
    {"achievementSteps", &MyData::achievementSteps, {0, AchievementCountData::ACHIEVEMENT_RANK_MAX}},
    {"fishingStagePlayCnt", &MyData::fishingStagePlayCnt, COUNT},
    {"chicket", &MyData::chicket, {0, StatusManager::CHICKET_MAX}},
    {"gachaCnt", &MyData::gachaCnt, {0, Pro::MINI_FULL_CNT}},
    {"bigTankTheme", &MyData::bigTankTheme, {0, static_cast<int>(THEME_TYPE::SHOW2)}},
    {"bigTankThemesAvail", &MyData::bigTankThemesAvail, {-1, 1}},
    {"firstPlayScene", &MyData::firstPlayScene, FLAG},
    {"bCharstocks", &MyData::bCharstocks, {0, StatusManager::STOCK_MAX}},
    {"isShowAvail", &MyData::isShowAvail},
    {"bonusItemStats", &MyData::bonusItemStats, {SOUVENIR_LOCKED, SOUVENIR_FAVOURITE}},
    {"fishingLevel", &MyData::fishingLevel, {1, Pro::FISHING_LEVEL_MAX - 1}},
    {"fishingExp", &MyData::fishingExp, COUNT},
    {"lastLogBoDay", &MyData::lastLogBoDay, {0, LOGIN_BONUS_DAYS}},
    {"lastShowBonus", &MyData::lastShowBonus, {0, Pro::SHOW_PER_MAX}},
    {"presentBoxCoolTime", &MyData::presentBoxCoolTime, coolDown(&MyData::presentBoxCoolTime)},
    {"showCoolTime", &MyData::showCoolTime, coolDown(&MyData::showCoolTime)},
    {"busCoolTime", &MyData::busCoolTime, coolDown(&MyData::busCoolTime)},
    {"fishingTutorialFlg", &MyData::fishingTutorialFlg, {0, Pro::FISHING_TUTORIAL_SKIPPED}},
    {"dxGachaTutorialFlg", &MyData::dxGachaTutorialFlg, FLAG},
    {"showTutorialFlg", &MyData::showTutorialFlg, FLAG},
    {"reviewFlg", &MyData::reviewFlg, FLAG},
    {"tankThemesAvail", &MyData::tankThemesAvail, {-1, 1}},
    {"rodRecoverCnt", &MyData::rodRecoverCnt, COUNT},
    {"fishSizeList", &MyData::fishSizeList, {-1, NO_LIMIT}},
    {"fishMinSizeList", &MyData::fishMinSizeList, {-1, NO_LIMIT}},
    {"smoneyCointCnt", &MyData::smoneyCointCnt, COUNT},
    {"rankGradeList", &MyData::rankGradeList, {1, RankGradeUpCostData::RANK_GRADE_MAX}},
    {"dxGachaPlayCnt", &MyData::dxGachaPlayCnt, COUNT},
    {"logboFlg", &MyData::logboFlg, FLAG},
    {"testLogs", &MyData::testLogs},
    {"compFlg", &MyData::compFlg, {0, COMPLETION_SHOWN}},
    {"bgmType", &MyData::bgmType, {0, Pro::TUNE_NUM - 1}},
    {"objesAvail", &MyData::objesAvail, {0, FIND_OBTAINED}},
    {"gameVer", &MyData::gameVer, {0, 2}}, // 0 until filled in as 1
    {"unitTutFlg", &MyData::unitTutFlg, {0, 2}},
    {"cleanTutFlg", &MyData::cleanTutFlg, FLAG},
    {"acceStats", &MyData::acceStats, {ACCESSORY_LOCKED, ACCESSORY_OBTAINED}},
    {"acce1Type", &MyData::acce1Type, {0, Pro::ACCE_NUM}},
    {"acce2Type", &MyData::acce2Type, {0, Pro::ACCE_NUM}},
    {"acce3Type", &MyData::acce3Type, {0, Pro::ACCE_NUM}},
    {"acceTutFlg", &MyData::acceTutFlg, FLAG},
};

// The lists that grow in play. The game writes each of the others at a new save's length.
constexpr std::string_view LISTS_OF_ANY_LENGTH[] = {"stockGenres", "newGetList", "testLogs"};

// Load() takes these lists at whatever length they have, and fitLists() does not cut them.
bool hasAnyLength(std::string_view key) {
    return std::ranges::count(LISTS_OF_ANY_LENGTH, key) > 0;
}

// The lengths of the lists of an earlier layout, which loadSave() lengthens.
constexpr std::pair<std::string_view, std::size_t> EARLIER_LENGTHS[] = {
    {"tankLevels", MyData::EARLIER_LIST_SIZE},       {"tankCleanTimes", MyData::EARLIER_LIST_SIZE},
    {"tankCleanedTimes", MyData::EARLIER_LIST_SIZE}, {"tankThemes", MyData::EARLIER_LIST_SIZE},
    {"bonusItemStats", MyData::EARLIER_LIST_SIZE},   {"tankThemesAvail", MyData::EARLIER_THEME_LIST_SIZE},
};

// Keeps a sparse index dictionary from asking for any amount of memory.
constexpr std::uint32_t MAX_LIST_INDEX = 100'000;

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

// ---- Values of another kind, which come from imported and hand-written saves, convert only if nothing is lost.

std::optional<AnyNumber> numberIn(const std::string& text) {
    // Integers are tried first because a double would round large ones: 9007199254740993 would
    // become 9007199254740992. Text that reads as a bool counts as 1 or 0.
    if (const auto integer = valueFromText<std::int64_t>(text))
        return *integer;
    if (const auto truth = valueFromText<bool>(text))
        return *truth;
    return valueFromText<double>(text);
}

template <class T, class Stored>
std::optional<T> convertScalar([[maybe_unused]] const Stored& stored) {
    // Stored kinds that are neither number nor text, such as lists, have no scalar form.
    if constexpr (!std::is_arithmetic_v<Stored> && !std::is_same_v<Stored, std::string>) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return valueToText(stored);
    } else if constexpr (std::is_same_v<Stored, std::string>) {
        // The number goes through this function once more, so text meets the same test for loss as
        // a stored number.
        const auto number = numberIn(stored);
        return number ? convertScalar<T>(*number) : std::nullopt;
    } else {
        const AnyNumber number = stored;
        // Tested before the cast, because casting a floating value that the target integer cannot
        // hold is undefined. NaN fails here too. After the cast, 3.0 passes as the integer 3,
        // while 3.5 gives nothing because 3 differs from it.
        const bool inRange = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
        if (!inRange || static_cast<T>(number) != number)
            return std::nullopt;
        return static_cast<T>(number);
    }
}

template <class T>
std::optional<T> toScalar(const SaveValue& value) {
    return std::visit([](const auto& stored) { return convertScalar<T>(stored); }, value.variant());
}

// A list converted element by element. An element that cannot be converted is missing, and its index is unreadable.
template <class T>
struct ConvertedList {
    SaveList<T> elements;
    // An element can be missing without being listed here: a null in a list of text, or an index
    // that a dictionary leaves out.
    std::set<std::size_t> unreadable;
};

// Taken for every stored kind that the two more specialised overloads below do not match: such a
// value is no list.
template <class T, class Stored>
std::optional<ConvertedList<T>> convertList(const Stored&) {
    return std::nullopt;
}

// The game writes no missing element in a list of numbers, so the reader leaves one only where it could not read.
template <class T, class Element>
std::optional<ConvertedList<T>> convertList(const SaveList<Element>& stored) {
    ConvertedList<T> list;
    for (const auto& element : stored) {
        list.elements.push_back(element ? convertScalar<T>(*element) : std::nullopt);
        // In a list of text, a missing element was stored as null and is not marked unreadable.
        if (!list.elements.back() && (element || !std::is_same_v<Element, std::string>))
            list.unreadable.insert(list.elements.size() - 1);
    }
    return list;
}

// An imported array is a dictionary with the keys "0", "1" and so on, and may leave indexes out.
template <class T>
std::optional<ConvertedList<T>> convertList(const SaveDictionary& stored) {
    ConvertedList<T> list;
    // With the keys "0" and "2", the list has three elements and the middle one is missing.
    for (const auto& [key, value] : stored) {
        const auto index = valueFromText<std::uint32_t>(key);
        // One key that is no index, or one too large, makes the whole value no list.
        if (!index || *index > MAX_LIST_INDEX)
            return std::nullopt;
        // Keys may come in any order, so the list grows to the highest index so far and does not
        // shrink for a lower one. The limit above keeps the addition from overflowing.
        list.elements.resize(std::max<std::size_t>(list.elements.size(), *index + 1));
        // The text "null" counts as a missing element, not as an unreadable one.
        if (value.isMissing() || value == SaveValue(std::string("null")))
            continue;
        list.elements[*index] = toScalar<T>(value);
        if (!list.elements[*index])
            list.unreadable.insert(*index);
    }
    return list;
}

// ---- One field

template <class T>
SaveValue toStored(const T& field) {
    if constexpr (IS_LIST<T>)
        return SaveList<typename T::value_type>(field.begin(), field.end());
    else
        return field;
}

template <class T>
bool loadScalar(T& field, const SaveValue& value, const Bounds& bounds) {
    // `field` is written on failure too, and the result tells the caller which case it was. A
    // stored fishingLevel of 0 lies under its lowest value, 1, so the field becomes 1 and the
    // result is false. An unreadable gem count becomes 0.
    auto scalar = toScalar<T>(value);
    if (scalar && !bounds.hold(*scalar))
        scalar.reset();
    field = scalar.value_or(static_cast<T>(bounds.fallback()));
    return scalar.has_value();
}

// Missing elements, and elements outside the bounds, take their values from `fresh`. Nothing if the value is no list.
template <class T>
std::optional<MyData::StoredList> loadList(std::vector<T>& field, const SaveValue& value, const std::vector<T>& fresh,
                                           const Bounds& bounds) {
    // If the value is no list, `field` keeps what it held.
    auto list = std::visit([](const auto& stored) { return convertList<T>(stored); }, value.variant());
    if (!list)
        return std::nullopt;
    // For an index past the end of `fresh`: empty text, or the number nearest to 0 within the
    // bounds, which is 1 for charsteps.
    T beyondFresh{};
    if constexpr (std::is_arithmetic_v<T>)
        beyondFresh = static_cast<T>(bounds.fallback());
    // `reset` starts with the elements that could not be read; the loop adds those outside the
    // bounds.
    MyData::StoredList stored{list->elements.size(), std::move(list->unreadable)};
    field.clear();
    for (std::size_t i = 0; i < list->elements.size(); ++i) {
        auto element = list->elements[i];
        if constexpr (std::is_arithmetic_v<T>) {
            if (element && !bounds.hold(*element)) {
                // A tank level above the top becomes the top, while one below -1 takes the new
                // save's value. Both are listed as reset, so neither counts as kept.
                if (bounds.isCapped && *element > bounds.highest)
                    element = static_cast<T>(bounds.highest);
                else
                    element.reset();
                stored.reset.insert(i);
            }
        }
        // An element that was stored as missing is filled in here as well, without being listed in
        // `reset`.
        field.push_back(element.value_or(i < fresh.size() ? fresh[i] : beyondFresh));
    }
    return stored;
}

// `size` copies of `fill`, except for the first few.
template <class T = int>
std::vector<T> listOf(std::size_t size, std::type_identity_t<T> fill, std::vector<T> first = {}) {
    // listOf(301, 0, {0, 1}) has 0 at index 0, 1 at index 1 and 0 in the other 299 places. T is
    // not deduced from `fill`, so it stays int unless the call names it, as the one for 64-bit
    // times does.
    first.resize(size, fill);
    return first;
}

std::string testLogHeader() {
    std::string header = "進行度\t目標\tスキップ累計\t1秒売上ALL\tF\tE\tD\tC\tB\tA \tS\tSS\tDX\tEX\t釣りLv\t釣り累計";
    for (int stage = 1; stage <= 16; ++stage)
        header += "\t釣り場" + std::to_string(stage);
    return header;
}

} // namespace

// Beside starting a game, this supplies the values that Load() and fitLists() fill in and the list
// lengths they expect. A changed length here makes lists saved at the old length misfits unless
// EARLIER_LENGTHS names it. Animals and tanks sit at their own numbers, so animal 1 is
// charstocks[1].
MyData MyData::NewSave(std::int64_t now) {
    MyData save;
    save.gameVer = 2;
    save.lastTime = now;
    save.chicket = 3;
    save.gachaCnt = 3;

    // One animal, 12 cm long, in tank 1.
    save.charstocks = listOf(301, 0, {0, 1});
    save.charsteps = listOf(301, 1);
    save.fishSetTankIDs = listOf(301, -1, {-1, 1});
    save.fishSizeList = save.fishMinSizeList = listOf(301, -1, {-1, 12});
    save.rankGradeList = listOf(21, 1);
    // Tank 1 starts at level 2; -1 marks the tanks that are not open.
    save.tankLevels = listOf(101, -1, {0, 2});
    save.tankCleanTimes = listOf(101, 0, {0, 360});
    // Together with lastTime, the only value here that depends on `now`.
    save.tankCleanedTimes = listOf<std::int64_t>(101, 0, {0, now});
    save.tankThemes = listOf(101, 0);
    save.tankThemesAvail = listOf(51, 0, {1});

    save.bCharstocks = listOf(101, 0);
    save.bigTankCharaTypes = save.bigTankSubCharaTypes = {-1, -1};
    save.bigTankThemesAvail = listOf(21, 0, {1});
    save.lastShowBonus = 1.0;

    save.rodCnt = GameConstants::ROD_MAX_CNT;
    save.spRodCnt = 3;
    save.fishingLevel = 1;
    save.fishingStageStat = listOf(101, 0, {0, 2, 1});
    save.fishingStagePlayCnt = save.objesAvail = listOf(101, 0);

    save.bonusItemStats = listOf(101, -1, {-1, 0});
    save.acceStats = listOf(501, -1, {0, 1, 1});
    save.achievementValues = save.achievementSteps = listOf(101, 0);
    // The list counts from 1 and the enum's value is raised by 1 to match. The count of 1 stands
    // for the animal that the player starts with.
    save.achievementValues[static_cast<int>(GameConstants::ACHIEVEMENT_TYPE::FISH_COUNT) + 1] = 1;
    save.lastLogBoDay = 7;
    save.firstPlayScene = 1;
    save.unitTutFlg = 1;
    save.testLogs = {testLogHeader()};

    save.newCharFlg = listOf(301, 0);
    save.objectLvs = save.overLimitLvs = listOf(11, 0);
    save.skillStatus = listOf(5, 0);
    save.gachaFullCnt = 3;
    return save;
}

SaveDictionary& MyData::ToSO(SaveDictionary& data) const {
    // Overwrites the keys of the table and leaves other keys in `data` as they were.
    for (const Field& field : FIELDS)
        data[field.key] = std::visit([this](auto member) { return toStored(this->*member); }, field.member);
    return data;
}

void MyData::writeAsNewSave(SaveDictionary& data, std::initializer_list<std::string_view> skippedKeys) const {
    // Collected in a dictionary of its own, so that a skipped key keeps whatever `data` already
    // holds under it.
    SaveDictionary all;
    for (const auto& [key, value] : ToSO(all))
        if (std::ranges::count(skippedKeys, key) == 0)
            data[key] = value;
    // These three keys belong to no member and are written whatever `skippedKeys` says. Their
    // integer types matter: typeCodeOf() lists the same ones.
    data["ini"] = 1;
    data["persec"] = std::int64_t{0};
    data["op"] = 0;
}

MyData::Misfits MyData::Load(const SaveDictionary& data) {
    // The clock is not needed here: a cleaning time that was reset takes 0, and settleResets()
    // replaces it later.
    const MyData fresh = NewSave(0);
    Misfits misfits;
    for (const Field& field : FIELDS) {
        const SaveValue* value = data.find(field.key);
        // A member whose key is absent or missing stays as the caller had it. isShowAvail is
        // written by ToSO(), but its stored value is not taken in.
        if (!value || value->isMissing() || field.member == decltype(field.member)(&MyData::isShowAvail))
            continue;
        std::visit(
            [&]<class T>(T MyData::* member) {
                if constexpr (IS_LIST<T>) {
                    const auto stored = loadList(this->*member, *value, fresh.*member, field.bounds);
                    if (!stored) {
                        // The member stays as it was and gets no entry in `stored`, so
                        // settleResets() treats none of its elements as kept.
                        misfits.lists.push_back(field.key);
                        return;
                    }
                    MyData::StoredList& read = misfits.stored[field.key] = *stored;
                    // An array names the index of each element, so a gap in it moves no other
                    // element.
                    read.isArray = value->as<SaveDictionary>() != nullptr;
                    // A plain charstocks of 300 elements, against 301 in a new save, is a misfit
                    // even if each element was read.
                    const bool isOfItsLength = hasAnyLength(field.key) || read.isArray ||
                                               read.length == (fresh.*member).size() ||
                                               isEarlierLength(field.key, read.length);
                    // A list is reported once, whether for its elements, its length or both.
                    if (!read.reset.empty() || !isOfItsLength)
                        misfits.elements.push_back(field.key);
                } else if (!loadScalar(this->*member, *value, field.bounds)) {
                    misfits.scalars.push_back(field.key);
                }
            },
            field.member);
    }
    return misfits;
}

void MyData::fitLists(std::int64_t now) {
    const MyData fresh = NewSave(now);
    for (const Field& field : FIELDS)
        std::visit(
            [&]<class T>(T MyData::* member) {
                if constexpr (IS_LIST<T>) {
                    T& list = this->*member;
                    const T& full = fresh.*member;
                    // Lists that grow in play keep their extra elements, but are still padded
                    // below: empty testLogs get their header line back.
                    if (!hasAnyLength(field.key) && list.size() > full.size())
                        list.resize(full.size());
                    // Each added element takes the new save's value at its own index: charsteps
                    // with 300 elements gains a 1 at index 300.
                    while (list.size() < full.size())
                        list.push_back(full[list.size()]);
                }
            },
            field.member);
}

bool MyData::isEarlierLength(std::string_view key, std::size_t length) {
    return std::ranges::count(EARLIER_LENGTHS, std::pair(key, length)) > 0;
}

// Expects the lists at full length, as fitLists() leaves them. The returned keys are sorted and
// without repeats. The cleaning times are set without their keys being among them.
std::vector<std::string> MyData::settleResets(const StoredLists& stored, std::int64_t now) {
    std::set<std::string> changed;
    // A list without an entry was absent from the save or was no list, so none of its elements
    // counts as kept.
    const auto isKept = [&](std::string_view key, std::size_t index) {
        const auto list = stored.find(key);
        return list != stored.end() && list->second.isKept(index);
    };

    // Each list says by 1 or more that a thing has been obtained; the save has these in use.
    struct InUse {
        const char* key;
        std::vector<int> MyData::* list;
        std::vector<int> used;
    };
    // Index 0 is no tank, so the range runs from 1 to Pro::TANK_NUM.
    std::vector<int> themesOnShow(tankThemes.begin() + 1, tankThemes.begin() + Pro::TANK_NUM + 1);
    const InUse inUse[] = {
        {"acceStats", &MyData::acceStats, {acce1Type, acce2Type, acce3Type}},
        {"bCharstocks", &MyData::bCharstocks, bigTankCharaTypes},
        {"charstocks", &MyData::charstocks, bigTankSubCharaTypes},
        {"tankThemesAvail", &MyData::tankThemesAvail, std::move(themesOnShow)},
        {"bigTankThemesAvail", &MyData::bigTankThemesAvail, {bigTankTheme}},
    };
    for (const auto& [key, member, used] : inUse)
        for (const int index : used) {
            const auto at = static_cast<std::size_t>(index);
            // Below 1 nothing is chosen. If acce1Type is 4 and acceStats[4] was reset to -1, it
            // becomes 1, because an accessory in use must have been obtained. A kept element stays
            // as it is, even if it says otherwise.
            if (index >= 1 && at < (this->*member).size() && !isKept(key, at) && (this->*member)[at] < 1) {
                (this->*member)[at] = 1;
                changed.insert(key);
            }
        }

    // Releasing a stage makes the next one releasable, and a new game's value would lock it for good.
    using Stage = Pro::FSTAGE_STAT;
    // Starts at 2, since stage 1 has none before it. If stage 3 is released and stage 4 was reset
    // to locked, stage 4 becomes releasable, not released, so stage 5 is not opened in turn.
    for (std::size_t stage = 2; stage <= Pro::FISHING_STAGE_NUM; ++stage)
        if (!isKept("fishingStageStat", stage) && fishingStageStat.at(stage - 1) == static_cast<int>(Stage::RELEASED) &&
            fishingStageStat.at(stage) == static_cast<int>(Stage::LOCKED)) {
            fishingStageStat[stage] = static_cast<int>(Stage::UNRELEASED);
            changed.insert("fishingStageStat");
        }

    const auto open = [&](int tank) {
        tankLevels.at(tank) = StatusManager::OPENING_TANK_LEVEL;
        changed.insert("tankLevels");
    };
    // A list of stocks of another length than the game writes may have lost or gained an element, which moved the rest.
    const auto stocks = stored.find("charstocks");
    // Compared with the present size, which is the game's own length only once fitLists() has run.
    // An array's indexes are explicit, so its length does not matter.
    const bool areStocksInPlace =
        stocks != stored.end() && (stocks->second.length == charstocks.size() || stocks->second.isArray);
    // The order of the steps counts: the stock is settled from the tank first, then an owned
    // animal gets its tank, and last that tank is opened.
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind) {
        // A reference, so that assigning a tank below writes to the list.
        int& tank = fishSetTankIDs.at(kind);
        // Play gives an animal its tank with its first stock, so a stock that was not kept yields to the tank.
        if (tank >= 1 && charstocks.at(kind) <= 0 && !(areStocksInPlace && isKept("charstocks", kind))) {
            // The true number is not known, so the animal comes back with the least that its tank
            // proves. A stock of 0 that was kept in its place is left at 0.
            charstocks[kind] = 1;
            changed.insert("charstocks");
        }
        // An animal without stock needs neither a tank nor an open one.
        if (charstocks.at(kind) <= 0)
            continue;
        if (tank < 1 && !isKept("fishSetTankIDs", kind)) {
            tank = Pro::Instance().GetDefaultFishSetTankID(kind);
            changed.insert("fishSetTankIDs");
            // Opens the default tank even if its level was kept, since the animal would otherwise
            // be put in a locked one.
            if (tankLevels.at(tank) < 1)
                open(tank);
        }
        // A tank that the save itself names is opened only if its level was not kept.
        if (tank >= 1 && !isKept("tankLevels", tank) && tankLevels.at(tank) < 1)
            open(tank);
    }

    // The times that were not kept are those of the tank's opening, or of a locked tank.
    for (int tank = 1; tank <= Pro::TANK_NUM; ++tank) {
        // Read after the loop above, which may have opened the tank.
        const bool isOpen = tankLevels.at(tank) >= 1;
        if (!isKept("tankCleanTimes", tank))
            tankCleanTimes.at(tank) = isOpen ? StatusManager::OPENING_CLEAN_TIME : 0;
        if (!isKept("tankCleanedTimes", tank))
            tankCleanedTimes.at(tank) = isOpen ? now : 0;
    }

    // The floor shows each new find arriving in its tank.
    const auto hasNoTank = [&](int kind) { return kind < 1 || kind > Pro::FISH_NUM || fishSetTankIDs[kind] < 1; };
    // Comes last, once the tanks of all animals are settled, so that a find whose tank was just
    // filled in stays in the list.
    if (std::erase_if(newGetList, hasNoTank) > 0)
        changed.insert("newGetList");
    return {changed.begin(), changed.end()};
}

// The member pointer is used for its type alone. Keys outside the table, such as "ini", are
// foreign.
MyData::KeyKind MyData::kindOfKey(std::string_view key) {
    for (const Field& field : FIELDS)
        if (field.key == key)
            return std::visit([]<class T>(T MyData::*) { return IS_LIST<T> ? KeyKind::List : KeyKind::Scalar; },
                              field.member);
    return KeyKind::Foreign;
}

std::optional<int> MyData::topOf(std::string_view key) {
    // tankLevels is the one capped row. For other keys, a number above the highest counts as
    // unreadable, so there is no top to tell.
    for (const Field& field : FIELDS)
        if (field.key == key && field.bounds.isCapped)
            return static_cast<int>(field.bounds.highest);
    return std::nullopt;
}

bool MyData::isZeroWhenUnreadable(std::string_view key) {
    for (const Field& field : FIELDS)
        if (field.key == key)
            return std::visit([&]<class T>(T MyData::*) { return !IS_LIST<T> && field.bounds.fallback() == 0; },
                              field.member);
    return true;
}

std::optional<std::string> MyData::typeCodeOf(std::string_view key) {
    // The types, not the numbers, matter here: for "ini", "persec" and "op" they must be those
    // that writeAsNewSave() stores.
    static const std::pair<std::string_view, SaveValue> besideTheRecord[] = {
        {"ini", 1}, {"persec", std::int64_t{0}}, {"op", 0}, {"showStartTime", std::int64_t{0}}};
    for (const auto& [beside, value] : besideTheRecord)
        if (beside == key)
            return valueToRecord(std::string(key), value).type;
    for (const Field& field : FIELDS)
        if (field.key == key)
            return std::visit([&](auto member) { return valueToRecord(field.key, toStored(MyData{}.*member)).type; },
                              field.member);
    return std::nullopt;
}

std::optional<int> MyData::backFillOf(std::string_view key) {
    const auto* fill = std::ranges::find(BACK_FILLS, key, &BackFill::key);
    return fill == std::end(BACK_FILLS) ? std::nullopt : std::optional(fill->value);
}

// Converts and checks as Load() does, but gives nothing where Load() would fall back, so a caller
// can tell an unreadable value from a stored 0. A key outside FIELDS is held only to the range of
// int.
std::optional<int> MyData::readInt(const SaveDictionary& data, const std::string& key) {
    const SaveValue* value = data.find(key);
    auto number = value ? toScalar<int>(*value) : std::nullopt;
    const auto* field = std::ranges::find_if(FIELDS, [&](const Field& field) { return field.key == key; });
    if (number && field != std::end(FIELDS) && !field->bounds.hold(*number))
        number.reset();
    return number;
}

void MyData::NullableToNonNullI(const std::vector<std::optional<int>>& nullableList, std::vector<int>& nonNullList) {
    nonNullList.clear();
    // value() throws std::bad_optional_access at a missing element, and `nonNullList` then holds
    // just the elements before it.
    for (const auto& element : nullableList)
        nonNullList.push_back(element.value());
}

} // namespace kelp
