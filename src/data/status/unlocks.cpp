// Fishing stages, finds, themes, souvenirs and accessories.

#include "data/status_manager.h"

#include "data/pro.h"
#include "engine/core/log.h"

#include <fmt/format.h>
#include <utility>

namespace kelp {
namespace {

constexpr int FIND_OBTAINED = 7;
// GetObjeIndex compares this with the tankID in a find's master data, so it must equal the number
// stored there. It is unrelated to the -1 that GetObjeIndex returns when there is no match.
constexpr int ENTRANCE = -1; // in place of a tank's number

constexpr std::size_t FAVOURITES_MAX = 4;

// In slot order, so the accessory worn in slot 1 is element 0. The array's size also sets which
// slots GetAcceType and SetAcceType accept.
constexpr std::array WORN_ACCESSORIES = {&MyData::acce1Type, &MyData::acce2Type, &MyData::acce3Type};

// Numbering starts at 1 and count itself is valid, so a list indexed after this test needs count +
// 1 elements. The list's own length is not tested here; at() still throws if it is shorter.
bool isAmong(int number, int count) {
    return number >= 1 && number <= count;
}

// The theme's entry in a list of unlocked themes, or null. The access is logged under the caller's name.
template <class List, class Theme>
auto* themeEntry(List& list, Theme theme, const char* caller) {
    // A negative theme wraps round to a huge index, so the single comparison with the size rejects
    // it as well.
    const auto index = static_cast<std::size_t>(theme);
    if (index < list.size())
        logDebug("{}{}", caller, nameOf(theme));
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

std::string nameOf(TANK_THEME theme) {
    const int number = static_cast<int>(theme);
    // Here the label is the number less 10, while THEME_TYPE below uses the number itself: the
    // same SP label can stand for different numbers in the two enumerations.
    if (theme >= TANK_THEME::SP1 && theme <= TANK_THEME::SP14)
        return fmt::format("SP{}", number - 10);
    return theme == TANK_THEME::DEFAULT ? "DEFAULT" : std::to_string(number);
}

std::string nameOf(THEME_TYPE theme) {
    const int number = static_cast<int>(theme);
    if (theme >= THEME_TYPE::SP1 && theme <= THEME_TYPE::SP10)
        return fmt::format("SP{}", number);
    if (theme == THEME_TYPE::SHOW1 || theme == THEME_TYPE::SHOW2)
        return fmt::format("SHOW{}", number - 10);
    return theme == THEME_TYPE::DEFAULT ? "DEFAULT" : std::to_string(number);
}

// ---- Fishing stages

Pro::FSTAGE_STAT StatusManager::GetFishingStageStat(int stageNo) const {
    // With DEBUG set, even a stage beyond the last reads as released, so loops over the stages
    // need a bound of their own.
    if (Pro::DEBUG)
        return FSTAGE_STAT::RELEASED;
    if (!isAmong(stageNo, Pro::FISHING_STAGE_NUM))
        return FSTAGE_STAT::LOCKED;
    return static_cast<FSTAGE_STAT>(myData.fishingStageStat.at(stageNo));
}

void StatusManager::SetFishingStageStat(int stageNo, FSTAGE_STAT stat) {
    if (!isAmong(stageNo, Pro::FISHING_STAGE_NUM))
        return;
    myData.fishingStageStat.at(stageNo) = static_cast<int>(stat);
    // Setting an already released stage to RELEASED again also restarts the count of skips and
    // logs another line.
    if (stat == FSTAGE_STAT::RELEASED) {
        myData.testHouchiCnt2 = 0;
        AddTestLog(fmt::format("釣り場{}解放", stageNo));
    }
}

// Stops at the first gap: with stages 1, 2 and 4 released it gives 3. With all released it gives
// FISHING_STAGE_NUM + 1, which is not a stage.
int StatusManager::GetGachaIndexMax() const {
    int stage = 1;
    while (stage <= Pro::FISHING_STAGE_NUM && GetFishingStageStat(stage) == FSTAGE_STAT::RELEASED)
        ++stage;
    return stage;
}

// ---- Finds

int StatusManager::GetObjePos(int index) const {
    return isAmong(index, Pro::OBJE_NUM) ? myData.objesAvail.at(index) : 0;
}

void StatusManager::SetObjePos(int index, int position) {
    if (isAmong(index, Pro::OBJE_NUM))
        myData.objesAvail.at(index) = position;
}

int StatusManager::GetObjeAvail(int index) const {
    return GetObjePos(index) >= FIND_OBTAINED;
}

// If several obtained finds share a tank, the lowest-numbered one is returned.
int StatusManager::GetObjeIndex(int tankID) const {
    for (int index = 1; index <= Pro::OBJE_NUM; ++index)
        if (GetObjeAvail(index) && Pro::Instance().objeDatas[index].tankID == tankID)
            return index;
    return -1;
}

int StatusManager::GetEntranceObjeAvail() const {
    return GetObjeIndex(ENTRANCE) != -1;
}

// ---- Themes

int StatusManager::GetTankThemesAvail(TANK_THEME type) const {
    const int* entry = themeEntry(myData.tankThemesAvail, type, "GetTankThemesAvail");
    return entry ? *entry : 0;
}

void StatusManager::SetTankThemesAvail(TANK_THEME type, int isAvail) {
    if (int* entry = themeEntry(myData.tankThemesAvail, type, "SetTankThemesAvail"))
        *entry = isAvail;
}

int StatusManager::GetBigTankThemesAvail(THEME_TYPE type) const {
    const int* entry = themeEntry(myData.bigTankThemesAvail, type, "GetBigTankThemesAvail");
    return entry ? *entry : 0;
}

void StatusManager::SetBigTankThemesAvail(THEME_TYPE type, int isAvail) {
    if (int* entry = themeEntry(myData.bigTankThemesAvail, type, "SetBigTankThemesAvail"))
        *entry = isAvail;
}

std::vector<int> StatusManager::GetAvailThemeNoList() const {
    // Stage 1 counts without being tested, so the result is at least 1. With stages 1, 2 and 4
    // released it stays at 2, and a theme that requires 3 or more is passed over.
    int stagesInARow = 1;
    while (stagesInARow < Pro::FISHING_STAGE_NUM && GetFishingStageStat(stagesInARow + 1) == FSTAGE_STAT::RELEASED)
        ++stagesInARow;

    const auto& themes = Pro::Instance().themeDatas;
    std::vector<int> positions;
    for (int position = 0; position < themes.size(); ++position) {
        const ThemeData& theme = themes[position];
        if (theme.reqFSNum > stagesInARow)
            continue;
        const bool isForMainTank = theme.tankType != 0;
        // themeNo has a separate numbering for each kind of tank, so tankType must choose the
        // enumeration before the state is looked up.
        const int state = isForMainTank ? GetBigTankThemesAvail(static_cast<THEME_TYPE>(theme.themeNo))
                                        : GetTankThemesAvail(static_cast<TANK_THEME>(theme.themeNo));
        if (state != 1) {
            logDebug("{}{}", isForMainTank ? "水槽大" : "水槽小", position);
            positions.push_back(position);
        }
    }
    return positions;
}

// ---- Souvenirs

int StatusManager::GetBonusItemStat(int itemIndex) const {
    return isAmong(itemIndex, Pro::BONUS_ITEM_NUM) ? myData.bonusItemStats.at(itemIndex) : 0;
}

void StatusManager::SetBonusItemStat(int itemIndex, int value) {
    if (!isAmong(itemIndex, Pro::BONUS_ITEM_NUM))
        return;
    myData.bonusItemStats.at(itemIndex) = value;
    // Raised after the new value is stored, so a listener that reads the souvenir back sees it.
    // The income itself is recomputed later, through the flag below.
    CharaSpecChanged.raise(-1);
    _statusHenkaFlg = true;
    // Becoming a favourite raises nothing here; SetBonusItemFav raises the event itself.
    if (value == SOUVENIR_UNLOCKED || value == SOUVENIR_RELEASED)
        BonusItemChanged.raise();
    if (value == SOUVENIR_RELEASED)
        AddTestLog(fmt::format("お土産{}解放", itemIndex));
}

void StatusManager::unlockSouvenir(int itemIndex, int animal) {
    SetBonusItemStat(itemIndex, SOUVENIR_UNLOCKED);
    logDebug("お土産ロック解除{},{}", itemIndex, animal);
}

void StatusManager::SetBonusItemFav(int index, bool isFav) {
    // Only a released souvenir can become a favourite, and only a favourite can go back. A number
    // that does not exist reads as 0, which matches neither, so it stops here too.
    if (GetBonusItemStat(index) != (isFav ? SOUVENIR_RELEASED : SOUVENIR_FAVOURITE))
        return;
    if (isFav) {
        std::vector<int> favourites;
        for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item)
            if (GetBonusItemStat(item) == SOUVENIR_FAVOURITE)
                favourites.push_back(item);
        // The list was gathered in ascending order, so front() is the lowest number. With
        // favourites 2, 5, 7 and 9, adding 3 returns 2 to released and leaves 3, 5, 7 and 9. This
        // runs before the new one is stored, so the new favourite cannot displace itself.
        if (favourites.size() >= FAVOURITES_MAX)
            SetBonusItemStat(favourites.front(), SOUVENIR_RELEASED);
    }
    SetBonusItemStat(index, isFav ? SOUVENIR_FAVOURITE : SOUVENIR_RELEASED);
    // Needed for a new favourite, which SetBonusItemStat does not announce. Whenever a souvenir
    // went back to released above, listeners have already been called once.
    BonusItemChanged.raise();
}

// ---- Accessories

void StatusManager::SetAcceStat(int index, int value) {
    // A bad index throws here, before the flag is set.
    myData.acceStats.at(index) = value;
    IsAcceStatChanged = true;
}

// Compares the number of kinds owned with each locked accessory's condi; meeting it exactly is
// enough. Nothing is unlocked here, so the answer stays true until the accessory's state is
// changed through SetAcceStat.
bool StatusManager::IsNewAcce() const {
    const int kindsOwned = GetHaveCharaCnt();
    for (int index = 1; index <= Pro::ACCE_NUM; ++index)
        if (GetAcceStat(index) == -1 && kindsOwned >= Pro::Instance().acceDatas[index].condi)
            return true;
    return false;
}

int StatusManager::GetAcceType(int pos) const {
    // Slots count from 1 and the array from 0: slot 3 reads element 2, while slots 0 and 4 fail
    // the test and give 0.
    return isAmong(pos, WORN_ACCESSORIES.size()) ? myData.*WORN_ACCESSORIES[pos - 1] : 0;
}

void StatusManager::SetAcceType(int pos, int type) {
    if (isAmong(pos, WORN_ACCESSORIES.size()))
        myData.*WORN_ACCESSORIES[pos - 1] = type;
}

} // namespace kelp
