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

template <class... T>
using MemberOf = std::variant<T MyData::*...>;

// Holds every 64-bit integer and every double exactly.
using AnyNumber = long double;
static_assert(std::numeric_limits<AnyNumber>::digits >= 64);

// The values that play can give a scalar, or each element of a list. A stored one outside them is as unreadable as
// text that is no number.
struct Bounds {
    AnyNumber lowest = std::numeric_limits<AnyNumber>::lowest();
    AnyNumber highest = std::numeric_limits<AnyNumber>::max();

    bool hold(AnyNumber number) const { return number >= lowest && number <= highest; }
    // What an unreadable scalar counts as: 0, or the nearest value that play can give.
    AnyNumber fallback() const { return std::clamp<AnyNumber>(0, lowest, highest); }
};

// States that the screens that set them define.
constexpr int LOGIN_BONUS_DAYS = 7; // the last day of the login bonus's cycle
constexpr int COMPLETION_SHOWN = 3; // the completion message has been shown
constexpr int FIND_OBTAINED = 7;    // the top of a find's hoist

constexpr std::int64_t LONGEST_IDLE_SEC = StatusManager::LIMIT_HOUCHI_MILLSEC / 1000;

constexpr AnyNumber NO_LIMIT = std::numeric_limits<AnyNumber>::max();
constexpr Bounds COUNT = {0, NO_LIMIT};
constexpr Bounds FLAG = {0, 1};
// Whatever the clock can leave in a cool-down.
constexpr Bounds coolDown(std::int64_t MyData::* member) {
    const auto& coolTimes = StatusManager::COOL_TIMES;
    const auto coolTime = std::ranges::find(coolTimes, member, &StatusManager::CoolTime::member);
    return coolTime == coolTimes.end() ? throw std::logic_error("not a cool-down")
                                       : Bounds{0, static_cast<AnyNumber>(StatusManager::longestCoolTime(*coolTime))};
}

struct Field {
    const char* key;
    MemberOf<int, std::int64_t, double, std::vector<int>, std::vector<std::int64_t>, std::vector<std::string>> member;
    Bounds bounds = {};
};

// The keys are fixed by the saves that exist, misspellings and all. Moments, the leftovers' lists and the lists that
// checkStoredSave() looks over as a whole have no bounds here.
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
    {"tankLevels", &MyData::tankLevels, {-1, NO_LIMIT}}, // checkStoredSave() refuses a level above the top
    {"tankCleanTimes", &MyData::tankCleanTimes, COUNT},
    {"tankCleanedTimes", &MyData::tankCleanedTimes},
    {"fishSetTankIDs", &MyData::fishSetTankIDs},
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

// Keeps a sparse index dictionary from asking for any amount of memory.
constexpr std::uint32_t MAX_LIST_INDEX = 100'000;

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

// ---- Values of another kind, which come from imported and hand-written saves, convert only if nothing is lost.

std::optional<AnyNumber> numberIn(const std::string& text) {
    if (const auto integer = valueFromText<std::int64_t>(text))
        return *integer;
    if (const auto truth = valueFromText<bool>(text))
        return *truth;
    return valueFromText<double>(text);
}

template <class T, class Stored>
std::optional<T> convertScalar([[maybe_unused]] const Stored& stored) {
    if constexpr (!std::is_arithmetic_v<Stored> && !std::is_same_v<Stored, std::string>) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return valueToText(stored);
    } else if constexpr (std::is_same_v<Stored, std::string>) {
        const auto number = numberIn(stored);
        return number ? convertScalar<T>(*number) : std::nullopt;
    } else {
        const AnyNumber number = stored;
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

template <class T, class Stored>
std::optional<SaveList<T>> convertList(const Stored&) {
    return std::nullopt;
}

template <class T, class Element>
std::optional<SaveList<T>> convertList(const SaveList<Element>& stored) {
    SaveList<T> list;
    for (const auto& element : stored) {
        list.push_back(element ? convertScalar<T>(*element) : std::nullopt);
        if (element && !list.back())
            return std::nullopt;
    }
    return list;
}

// An imported array is a dictionary with the keys "0", "1" and so on.
template <class T>
std::optional<SaveList<T>> convertList(const SaveDictionary& stored) {
    SaveList<T> list;
    for (const auto& [key, value] : stored) {
        const auto index = valueFromText<std::uint32_t>(key);
        if (!index || *index > MAX_LIST_INDEX)
            return std::nullopt;
        list.resize(std::max<std::size_t>(list.size(), *index + 1));
        if (value.isMissing() || value == SaveValue(std::string("null")))
            continue;
        list[*index] = toScalar<T>(value);
        if (!list[*index])
            return std::nullopt;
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
    auto scalar = toScalar<T>(value);
    if (scalar && !bounds.hold(*scalar))
        scalar.reset();
    field = scalar.value_or(static_cast<T>(bounds.fallback()));
    return scalar.has_value();
}

enum class ListRead { Whole, Bounded, Unreadable };

// Holes, and elements outside the bounds, take their values from `fresh`.
template <class T>
ListRead loadList(std::vector<T>& field, const SaveValue& value, const std::vector<T>& fresh, const Bounds& bounds) {
    const auto list = std::visit([](const auto& stored) { return convertList<T>(stored); }, value.variant());
    if (!list)
        return ListRead::Unreadable;
    T beyondFresh{};
    if constexpr (std::is_arithmetic_v<T>)
        beyondFresh = static_cast<T>(bounds.fallback());
    ListRead read = ListRead::Whole;
    field.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto element = (*list)[i];
        if constexpr (std::is_arithmetic_v<T>) {
            if (element && !bounds.hold(*element)) {
                element.reset();
                read = ListRead::Bounded;
            }
        }
        field.push_back(element.value_or(i < fresh.size() ? fresh[i] : beyondFresh));
    }
    return read;
}

// `size` copies of `fill`, except for the first few.
template <class T = int>
std::vector<T> listOf(std::size_t size, std::type_identity_t<T> fill, std::vector<T> first = {}) {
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
    save.tankLevels = listOf(101, -1, {0, 2});
    save.tankCleanTimes = listOf(101, 0, {0, 360});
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
    for (const Field& field : FIELDS)
        data[field.key] = std::visit([this](auto member) { return toStored(this->*member); }, field.member);
    return data;
}

void MyData::writeAsNewSave(SaveDictionary& data, std::initializer_list<std::string_view> skippedKeys) const {
    SaveDictionary all;
    for (const auto& [key, value] : ToSO(all))
        if (std::ranges::count(skippedKeys, key) == 0)
            data[key] = value;
    data["ini"] = 1;
    data["persec"] = std::int64_t{0};
    data["op"] = 0;
}

MyData::Misfits MyData::Load(const SaveDictionary& data) {
    const MyData fresh = NewSave(0);
    Misfits misfits;
    for (const Field& field : FIELDS) {
        const SaveValue* value = data.find(field.key);
        if (!value || value->isMissing() || field.member == decltype(field.member)(&MyData::isShowAvail))
            continue;
        std::visit(
            [&]<class T>(T MyData::* member) {
                if constexpr (IS_LIST<T>) {
                    const ListRead read = loadList(this->*member, *value, fresh.*member, field.bounds);
                    if (read == ListRead::Unreadable)
                        misfits.lists.push_back(field.key);
                    if (read == ListRead::Bounded)
                        misfits.elements.push_back(field.key);
                } else if (!loadScalar(this->*member, *value, field.bounds)) {
                    misfits.scalars.push_back(field.key);
                }
            },
            field.member);
    }
    return misfits;
}

void MyData::padShortLists(std::int64_t now) {
    const MyData fresh = NewSave(now);
    for (const Field& field : FIELDS)
        std::visit(
            [&]<class T>(T MyData::* member) {
                if constexpr (IS_LIST<T>) {
                    T& list = this->*member;
                    while (list.size() < (fresh.*member).size())
                        list.push_back((fresh.*member)[list.size()]);
                }
            },
            field.member);
}

MyData::ListLengths MyData::lengths() const {
    return {charstocks.size(),         bCharstocks.size(),    fishSetTankIDs.size(),
            tankLevels.size(),         bonusItemStats.size(), tankThemesAvail.size(),
            bigTankThemesAvail.size(), acceStats.size(),      fishingStageStat.size()};
}

std::vector<std::string> MyData::settlePadding(const ListLengths& stored, std::int64_t now) {
    const MyData fresh = NewSave(now);
    std::set<std::string> changed;
    // Past what the launch keeps of a list, padding or the migration of the earlier layout has given each element a new
    // save's value, whatever the save held there.
    const std::size_t keptTanks =
        stored.tankLevels < Pro::TANK_NUM ? std::min(stored.tankLevels, EARLIER_LIST_SIZE) : stored.tankLevels;
    const std::size_t keptThemes = stored.tankThemesAvail < THEME_NUM
                                       ? std::min(stored.tankThemesAvail, EARLIER_THEME_LIST_SIZE)
                                       : stored.tankThemesAvail;

    // Each list says by 1 or more that a thing has been obtained; the save has these in use.
    struct InUse {
        const char* key;
        std::vector<int> MyData::* list;
        std::size_t kept;
        std::vector<int> used;
    };
    std::vector<int> themesOnShow(tankThemes.begin() + 1, tankThemes.begin() + Pro::TANK_NUM + 1);
    const InUse inUse[] = {
        {"acceStats", &MyData::acceStats, stored.acceStats, {acce1Type, acce2Type, acce3Type}},
        {"bCharstocks", &MyData::bCharstocks, stored.bCharstocks, bigTankCharaTypes},
        {"charstocks", &MyData::charstocks, stored.charstocks, bigTankSubCharaTypes},
        {"tankThemesAvail", &MyData::tankThemesAvail, keptThemes, std::move(themesOnShow)},
        {"bigTankThemesAvail", &MyData::bigTankThemesAvail, stored.bigTankThemesAvail, {bigTankTheme}},
    };
    for (const auto& [key, member, kept, used] : inUse)
        for (const int index : used) {
            const auto at = static_cast<std::size_t>(index);
            if (index >= 1 && at < (this->*member).size() && at >= kept && (fresh.*member).at(at) < 1) {
                (this->*member)[at] = 1;
                changed.insert(key);
            }
        }

    // Releasing a stage makes the next one releasable, and padding would lock it for good.
    using Stage = Pro::FSTAGE_STAT;
    for (std::size_t stage = std::max<std::size_t>(stored.fishingStageStat, 2); stage <= Pro::FISHING_STAGE_NUM;
         ++stage)
        if (fishingStageStat.at(stage - 1) == static_cast<int>(Stage::RELEASED) &&
            fishingStageStat.at(stage) == static_cast<int>(Stage::LOCKED)) {
            fishingStageStat[stage] = static_cast<int>(Stage::UNRELEASED);
            changed.insert("fishingStageStat");
        }

    const auto open = [&](int tank) {
        tankLevels.at(tank) = StatusManager::OPENING_TANK_LEVEL;
        tankCleanTimes.at(tank) = StatusManager::OPENING_CLEAN_TIME;
        tankCleanedTimes.at(tank) = now;
        changed.insert("tankLevels");
    };
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind) {
        if (charstocks.at(kind) <= 0)
            continue;
        int& tank = fishSetTankIDs.at(kind);
        if (tank < 1 && std::cmp_greater_equal(kind, stored.fishSetTankIDs)) {
            tank = Pro::Instance().GetDefaultFishSetTankID(kind);
            changed.insert("fishSetTankIDs");
            if (tankLevels.at(tank) < 1)
                open(tank);
        }
        if (tank >= 1 && std::cmp_greater_equal(tank, keptTanks) && fresh.tankLevels.at(tank) < 1)
            open(tank);
    }
    return {changed.begin(), changed.end()};
}

MyData::KeyKind MyData::kindOfKey(std::string_view key) {
    for (const Field& field : FIELDS)
        if (field.key == key)
            return std::visit([]<class T>(T MyData::*) { return IS_LIST<T> ? KeyKind::List : KeyKind::Scalar; },
                              field.member);
    return KeyKind::Foreign;
}

bool MyData::isZeroWhenUnreadable(std::string_view key) {
    for (const Field& field : FIELDS)
        if (field.key == key)
            return std::visit([&]<class T>(T MyData::*) { return !IS_LIST<T> && field.bounds.fallback() == 0; },
                              field.member);
    return true;
}

std::optional<std::string> MyData::typeCodeOf(std::string_view key) {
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
    for (const auto& element : nullableList)
        nonNullList.push_back(element.value());
}

} // namespace kelp
