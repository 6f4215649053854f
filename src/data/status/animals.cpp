// Animals of both kinds, their ranks and their tanks.

#include "data/status_manager.h"

#include "data/pro.h"
#include "data/status/numbers.h"
#include "frame/util.h"

#include <fmt/format.h>
#include <utility>

namespace kelp {
namespace {

// Where a souvenir names its animal, main-tank animals are counted from here.
constexpr int MAIN_TANK_ANIMAL_BASE = 1000;

// Ranks count from 1: names are found at rank - 1, but grades at the rank itself.
bool isRank(int rank) {
    return rank >= 1 && rank <= Pro::RANK_NUM;
}

bool isSlot(int index) {
    return index == 0 || index == 1;
}

// The numbers from 1 to `last` that pass the test.
template <class Test>
std::vector<int> numbersWhere(int last, Test test) {
    // Ascending, with `last` included; starting at 1 passes over the unused element 0.
    std::vector<int> numbers;
    for (int number = 1; number <= last; ++number)
        if (test(number))
            numbers.push_back(number);
    return numbers;
}

} // namespace

// ---- Small-tank animals

int StatusManager::getCharStock(int loadIdx) const {
    // With DEBUG on, reads give a random number and leave the record alone, while setCharStock()
    // still tests the stored stock.
    return Pro::DEBUG ? MyUtil::xGetRandom(1, 4) : myData.charstocks.at(loadIdx);
}

void StatusManager::setCharStock(int loadIdx, int num) {
    // Runs when a stock rises from 0, and has to come before the new stock is stored: otherwise
    // IsRankFishHave() would find this very kind and the rank's first catch would not be logged. A
    // stock that has gone back to 0 counts as a first catch again.
    if (num > 0 && myData.charstocks.at(loadIdx) == 0) {
        newbieFlgs.at(loadIdx) = 1;
        const int rank = rankOfKind(loadIdx);
        if (!IsRankFishHave(rank))
            AddTestLog(fmt::format("{}ランク初ゲット", Pro::RANK_STRINGS_B.at(rank - 1)));
        // The search ends at the first match, so a small-tank animal unlocks one souvenir at most.
        for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item) {
            if (Pro::Instance().bonusItems[item].relFishIndex == loadIdx) {
                unlockSouvenir(item, loadIdx);
                break;
            }
        }
        if (loadIdx == Pro::BIG_TANK_REL_TH)
            isBigTankEnable = true;
    }
    myData.charstocks.at(loadIdx) = std::min(num, STOCK_MAX);
    _statusHenkaFlg = true;
}

int StatusManager::getCharSteps(int loadIdx) const {
    return charstepsRp.at(loadIdx);
}

void StatusManager::setCharSteps(int loadIdx, int step) {
    charstepsRp.set(loadIdx, std::min(step, CharData::CHARACTOR_MAX_STEP));
    _statusHenkaFlg = true;
    UpFlagForSync();
    // Listeners get the kind whose level changed; changes not tied to one small-tank kind raise -1
    // instead.
    CharaSpecChanged.raise(loadIdx);
}

std::vector<int> StatusManager::GetReleasedFishs() const {
    return numbersWhere(Pro::FISH_NUM, [this](int kind) { return getCharStock(kind) > 0; });
}

int StatusManager::GetHaveCharaCnt() const {
    return static_cast<int>(GetReleasedFishs().size());
}

bool StatusManager::IsCompleted() const {
    // Complete when neither list of missing kinds has an entry; the main tank is looked at only
    // once the small-tank animals are all there.
    return numbersWhere(Pro::FISH_NUM, [this](int kind) { return getCharStock(kind) == 0; }).empty() &&
           numbersWhere(Pro::BFISH_NUM, [this](int kind) { return getBCharStock(kind) == 0; }).empty();
}

void StatusManager::SetFishSize(int index, int size) {
    int& largest = myData.fishSizeList.at(index);
    int& smallest = myData.fishMinSizeList.at(index);
    // The first catch replaces both -1s. Catches of 30 and then 25 leave 30 as the largest and 25
    // as the smallest.
    if (largest == -1 || size > largest)
        largest = size;
    if (smallest == -1 || size < smallest)
        smallest = size;
}

// Each arrival is put in its kind's default tank, which gets the opening level and has its
// cleaning time counted from now. The kinds stay listed until GetNewGetList() takes them.
void StatusManager::AddNewGetList(const std::vector<int>& newList) {
    myData.newGetList.insert(myData.newGetList.end(), newList.begin(), newList.end());
    for (const int kind : newList) {
        const int tank = Pro::Instance().GetDefaultFishSetTankID(kind);
        SetFishSetTank(kind, tank);
        SetTankLevel(tank, OPENING_TANK_LEVEL);
        SetTankCleanTime(tank, OPENING_CLEAN_TIME);
        SetTankCleanedTime(tank, MyUtil::GetMsec());
    }
}

bool StatusManager::IsNewGet(int type) const {
    return std::ranges::count(myData.newGetList, type) > 0;
}

std::vector<int> StatusManager::GetNewGetList() {
    // Reading empties the list, so a second call returns nothing and IsNewGet() is false from then
    // on.
    return std::exchange(myData.newGetList, {});
}

// ---- Ranks

bool StatusManager::IsRankFishHave(int rank) const {
    // Relies on the kinds of a rank being numbered consecutively.
    for (int kind = firstKindOfRank(rank); kind <= lastKindOfRank(rank); ++kind)
        if (getCharStock(kind) > 0)
            return true;
    return false;
}

int StatusManager::GetRankGrade(int rank) const {
    // A number that is no rank reads as grade 0, and SetRankGrade() ignores it.
    return isRank(rank) ? myData.rankGradeList.at(rank) : 0;
}

void StatusManager::SetRankGrade(int rank, int grade) {
    if (!isRank(rank))
        return;
    myData.rankGradeList.at(rank) = grade;
    GradeChanged.raise();
    CharaSpecChanged.raise(-1);
    _statusHenkaFlg = true;
    AddTestLog(fmt::format("{}ランク{}", Pro::RANK_STRINGS_B[rank - 1], grade));
}

int StatusManager::GetAvailRank() const {
    // Searches from the last stage down, so the highest released stage decides, by the rank of the
    // last animal in its list. That list must not be empty. With no stage released the rank is 1.
    for (int stage = Pro::FISHING_STAGE_NUM; stage >= 1; --stage)
        if (GetFishingStageStat(stage) == FSTAGE_STAT::RELEASED)
            return rankOfKind(Pro::Instance().GetGettableFishList(stage).back());
    return 1;
}

// ---- Small tanks

void StatusManager::SetTankLevel(int tankID, int level) {
    // Stored before the event is raised, so that listeners already read the new level.
    myData.tankLevels.at(tankID) = level;
    UpFlagForSync();
    TankLevelChanged.raise(tankID);
}

std::vector<int> StatusManager::GetSetFish(int tankID) const {
    // The record holds a tank for each kind rather than the kinds of each tank, hence the walk
    // over all kinds.
    return numbersWhere(Pro::FISH_NUM, [&](int kind) { return GetFishSetTank(kind) == tankID; });
}

// ---- The main tank

int StatusManager::getBCharStock(int idx) const {
    return Pro::DEBUG ? MyUtil::xGetRandom(1, 4) : myData.bCharstocks.at(idx);
}

void StatusManager::setBCharStock(int idx, int num) {
    // Souvenirs name main-tank animals with the base added: 1003 stands for animal 3, and
    // unlockSouvenir() is given the plain 3. Unlike in setCharStock(), every souvenir that matches
    // is unlocked.
    if (num > 0 && myData.bCharstocks.at(idx) == 0)
        for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item)
            if (Pro::Instance().bonusItems[item].relFishIndex == MAIN_TANK_ANIMAL_BASE + idx)
                unlockSouvenir(item, idx);
    myData.bCharstocks.at(idx) = std::min(num, STOCK_MAX);
    _statusHenkaFlg = true;
    CharaSpecChanged.raise(-1);
}

int StatusManager::GetBigTankCharaAvailNum() const {
    return static_cast<int>(numbersWhere(Pro::BFISH_NUM, [this](int kind) { return getBCharStock(kind) > 0; }).size());
}

std::vector<int> StatusManager::GetAvailBFishList(bool withPlayCnt) const {
    // Counted once, outside the test, because it walks all small-tank kinds. An animal with a
    // relFishNum of 10 needs ten kinds owned; its getLine is compared with the plays only if
    // withPlayCnt is set.
    const int kindsOwned = GetHaveCharaCnt();
    return numbersWhere(Pro::BFISH_NUM, [&](int kind) {
        const BCharaData& animal = Pro::Instance().bCharaDatas[kind];
        return animal.relFishNum <= kindsOwned && (!withPlayCnt || animal.getLine <= DxGachaPlayCnt());
    });
}

int StatusManager::GetBigTankCharaType(int index) const {
    // An index other than 0 or 1 reads as -1, just like an empty slot, and the setters ignore it.
    return isSlot(index) ? myData.bigTankCharaTypes.at(index) : -1;
}

void StatusManager::SetBigTankCharaType(int index, int type) {
    if (isSlot(index))
        myData.bigTankCharaTypes.at(index) = type;
}

int StatusManager::GetBigTankSubCharaType(int index) const {
    return isSlot(index) ? myData.bigTankSubCharaTypes.at(index) : -1;
}

void StatusManager::SetBigTankSubCharaType(int index, int type) {
    if (isSlot(index))
        myData.bigTankSubCharaTypes.at(index) = type;
}

} // namespace kelp
