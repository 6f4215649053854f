#include "data/save_record.h"

#include "data/game_constants.h"
#include "data/save/save_value.h"
#include "data/status_manager.h"
#include "frame/value_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelp {
namespace {

template <class... T>
using MemberOf = std::variant<T MyData::*...>;

// Holds every 64-bit integer and every double exactly.
using AnyNumber = long double;
static_assert(std::numeric_limits<AnyNumber>::digits >= 64);

// The values that play can give a scalar. A stored one outside them is as unreadable as text that is no number.
struct Bounds {
    AnyNumber lowest = std::numeric_limits<AnyNumber>::lowest();
    AnyNumber highest = std::numeric_limits<AnyNumber>::max();

    bool hold(AnyNumber number) const { return number >= lowest && number <= highest; }
};

struct Field {
    const char* key;
    MemberOf<int, std::int64_t, double, std::vector<int>, std::vector<std::int64_t>, std::vector<std::string>> member;
    Bounds bounds = {};
};

// The keys are fixed by the saves that exist, misspellings and all.
constexpr Field FIELDS[] = {
    {"charstocks", &MyData::charstocks},
    {"charsteps", &MyData::charsteps},
    {"newCharFlg", &MyData::newCharFlg},
    {"stockGenres", &MyData::stockGenres},
    {"lastTime", &MyData::lastTime},
    {"testHouchiCnt", &MyData::testHouchiCnt},
    {"testHouchiCnt2", &MyData::testHouchiCnt2},
    {"gachaCoolTime", &MyData::gachaCoolTime},
    {"money", &MyData::money, {0, StatusManager::NUMBER_MAX}},
    {"smoney", &MyData::smoney, {0, StatusManager::SMONEY_MAX}},
    {"gem", &MyData::gem, {0, StatusManager::GEM_MAX}},
    {"objectLvs", &MyData::objectLvs},
    {"overLimitLvs", &MyData::overLimitLvs},
    {"houchi_pool_sec", &MyData::houchi_pool_sec},
    {"houchi_bonus_sec", &MyData::houchi_bonus_sec},
    {"spStockFlg", &MyData::spStockFlg},
    {"skillStatus", &MyData::skillStatus},
    {"video_lastView", &MyData::video_lastView},
    {"clickreward_lastView", &MyData::clickreward_lastView},
    {"premiumCnt", &MyData::premiumCnt},
    {"dougaCnt", &MyData::dougaCnt},
    {"ticketmoneyCnt", &MyData::ticketmoneyCnt},
    {"gachaFullCnt", &MyData::gachaFullCnt},
    {"openningPlayFlg", &MyData::openningPlayFlg},
    {"tutorialFlg", &MyData::tutorialFlg},
    {"consentDialog", &MyData::consentDialogFlg},
    {"rodCnt", &MyData::rodCnt},
    {"spRodCnt", &MyData::spRodCnt},
    {"newGetList", &MyData::newGetList},
    {"tankLevels", &MyData::tankLevels},
    {"tankCleanTimes", &MyData::tankCleanTimes},
    {"tankCleanedTimes", &MyData::tankCleanedTimes},
    {"fishSetTankIDs", &MyData::fishSetTankIDs},
    {"tankThemes", &MyData::tankThemes},
    {"bigTankCharaTypes", &MyData::bigTankCharaTypes},
    {"bigTankSubCharaTypes", &MyData::bigTankSubCharaTypes},
    {"rodCoolTime", &MyData::rodCoolTime},
    {"fishingStageStat", &MyData::fishingStageStat},
    {"achievementValues", &MyData::achievementValues},
    {"achievementSteps", &MyData::achievementSteps},
    {"fishingStagePlayCnt", &MyData::fishingStagePlayCnt},
    {"chicket", &MyData::chicket, {0, StatusManager::CHICKET_MAX}},
    {"gachaCnt", &MyData::gachaCnt},
    {"bigTankTheme", &MyData::bigTankTheme},
    {"bigTankThemesAvail", &MyData::bigTankThemesAvail},
    {"firstPlayScene", &MyData::firstPlayScene},
    {"bCharstocks", &MyData::bCharstocks},
    {"isShowAvail", &MyData::isShowAvail},
    {"bonusItemStats", &MyData::bonusItemStats},
    {"fishingLevel", &MyData::fishingLevel},
    {"fishingExp", &MyData::fishingExp},
    {"lastLogBoDay", &MyData::lastLogBoDay},
    {"lastShowBonus", &MyData::lastShowBonus},
    {"presentBoxCoolTime", &MyData::presentBoxCoolTime},
    {"showCoolTime", &MyData::showCoolTime},
    {"busCoolTime", &MyData::busCoolTime},
    {"fishingTutorialFlg", &MyData::fishingTutorialFlg},
    {"dxGachaTutorialFlg", &MyData::dxGachaTutorialFlg},
    {"showTutorialFlg", &MyData::showTutorialFlg},
    {"reviewFlg", &MyData::reviewFlg},
    {"tankThemesAvail", &MyData::tankThemesAvail},
    {"rodRecoverCnt", &MyData::rodRecoverCnt},
    {"fishSizeList", &MyData::fishSizeList},
    {"fishMinSizeList", &MyData::fishMinSizeList},
    {"smoneyCointCnt", &MyData::smoneyCointCnt},
    {"rankGradeList", &MyData::rankGradeList},
    {"dxGachaPlayCnt", &MyData::dxGachaPlayCnt},
    {"logboFlg", &MyData::logboFlg},
    {"testLogs", &MyData::testLogs},
    {"compFlg", &MyData::compFlg},
    {"bgmType", &MyData::bgmType},
    {"objesAvail", &MyData::objesAvail},
    {"gameVer", &MyData::gameVer},
    {"unitTutFlg", &MyData::unitTutFlg},
    {"cleanTutFlg", &MyData::cleanTutFlg},
    {"acceStats", &MyData::acceStats},
    {"acce1Type", &MyData::acce1Type},
    {"acce2Type", &MyData::acce2Type},
    {"acce3Type", &MyData::acce3Type},
    {"acceTutFlg", &MyData::acceTutFlg},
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
    field = scalar.value_or(0);
    return scalar.has_value();
}

// Holes take their values from `fresh`.
template <class T>
bool loadList(std::vector<T>& field, const SaveValue& value, const std::vector<T>& fresh) {
    const auto list = std::visit([](const auto& stored) { return convertList<T>(stored); }, value.variant());
    if (!list)
        return false;
    field.clear();
    for (std::size_t i = 0; i < list->size(); ++i)
        field.push_back((*list)[i].value_or(i < fresh.size() ? fresh[i] : T{}));
    return true;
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
                    if (!loadList(this->*member, *value, fresh.*member))
                        misfits.lists.push_back(field.key);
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

MyData::KeyKind MyData::kindOfKey(std::string_view key) {
    for (const Field& field : FIELDS)
        if (field.key == key)
            return std::visit([]<class T>(T MyData::*) { return IS_LIST<T> ? KeyKind::List : KeyKind::Scalar; },
                              field.member);
    return KeyKind::Foreign;
}

std::optional<int> MyData::readInt(const SaveDictionary& data, const std::string& key) {
    const SaveValue* value = data.find(key);
    return value ? toScalar<int>(*value) : std::nullopt;
}

void MyData::NullableToNonNullI(const std::vector<std::optional<int>>& nullableList, std::vector<int>& nonNullList) {
    nonNullList.clear();
    for (const auto& element : nullableList)
        nonNullList.push_back(element.value());
}

} // namespace kelp
