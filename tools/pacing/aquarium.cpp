/*
 * Simulates the player's progress by changing a few counters and tables, with chance drawn from
 * one seeded generator. Income depends on stock, levels, grades and a growing bonus factor, and
 * most rewards are paid as so many seconds of that income through earn(), so the same reward is
 * worth more later on. Fishing runs from beginTrip(), which stocks the field, to repeated calls of
 * cast(), which catch, teach and restock. Actions also feed the achievement counts, which pay
 * nothing until claimAchievements() is called. Methods that spend do not check the balance, so the
 * caller must ask for the price first.
 */
#include "pacing/aquarium.h"

#include "data/heart_coins.h"
#include "data/status_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

namespace kelp::pacing {
namespace {

// Infinity fails any test against a finite balance, so callers need no separate check for what
// cannot be bought.
constexpr double unavailable = std::numeric_limits<double>::infinity();
constexpr int openTankLevel = 2;
constexpr int maxStock = 999;
constexpr int balancingVersion = 2;
constexpr int goldenRodLevels = 5;

// Measured in the fishing scene, with a player who rows over one animal and makes a full cast without timing it.
constexpr double chanceOfAimedBite = 0.33;
constexpr double chanceOfOtherBite = 0.24;
constexpr double chanceOfOtherBiteBelowLevel = 0.16;

bool isDaily(MasterData::ACHIEVEMENT_TYPE type) {
    // Relies on the order of the enum: the daily types come first and DAILY_ALL is the last of
    // them.
    return type <= MasterData::ACHIEVEMENT_TYPE::DAILY_ALL;
}

} // namespace

Aquarium::Aquarium(const MasterData& data, std::uint64_t seed) : data_(data), random_(seed) {
    // Numbering starts at 1 in these tables, and entry 0 is unused. The player begins with one of
    // animal 1.
    stock_[1] = 1;
    level_.fill(1);
    grade_.fill(1);
}

int Aquarium::kindsOwned() const {
    return static_cast<int>(std::ranges::count_if(stock_, [](int stock) { return stock > 0; }));
}

int Aquarium::mainKindsOwned() const {
    return static_cast<int>(std::ranges::count(ownsMain_, true));
}

int Aquarium::souvenirsDeveloped() const {
    return static_cast<int>(std::ranges::count(isDeveloped_, true));
}

double Aquarium::income() const {
    double sum = 0.0;
    for (int animal = 1; animal <= MasterData::FISH_NUM; ++animal)
        sum += incomeOf(animal);
    return sum;
}

double Aquarium::incomeOf(int animal, int moreLevels, int moreGrades) const {
    // Grades belong to a rank and not to an animal, so training one rank changes the income of
    // every animal in it.
    const int grade = grade_[data_.charDatas.getData(animal)._rank] + moreGrades;
    return data_.getCharSpeed(animal, level_[animal] + moreLevels, stock_[animal], openTankLevel, 1.0, bonus_, grade);
}

double Aquarium::levelPrice(int animal) const {
    if (!owns(animal) || level_[animal] >= CharData::CHARACTOR_MAX_STEP)
        return unavailable;
    // Costs are looked up by the level to be reached: going from level 1 to 2 asks for entry 2.
    // trainingPrice() differs and looks up the grade held now.
    return data_.charDatas.getData(animal).getCost(level_[animal] + 1);
}

double Aquarium::souvenirPrice(int souvenir) const {
    const BonusItemData& item = data_.bonusItems[souvenir];
    // An index above 1000 means a main-tank animal, so 1003 stands for number 3 there. Anything
    // else is an ordinary animal.
    const bool isUnlocked = item.relFishIndex > 1000 ? ownsMain_.at(item.relFishIndex - 1000) : owns(item.relFishIndex);
    return isUnlocked && !isDeveloped_[souvenir] ? item.relCost : unavailable;
}

double Aquarium::stagePrice() const {
    const int next = stagesReleased_ + 1;
    return data_.fStageDataList.contains(next) ? data_.fStageDataList[next].releaseCost : unavailable;
}

bool Aquarium::isNextStageOnSale() const {
    // The last animal in the list of the newest released stage is the key to the next one.
    // stagePrice() does not test this, so a buyer must ask both.
    return owns(data_.fStageDataList[stagesReleased_].fishIndexes.back());
}

double Aquarium::trainingPrice(int rank) const {
    if (grade_[rank] >= RankGradeUpCostData::RANK_GRADE_MAX)
        return unavailable;
    return data_.gradeUpCostDatas[rank].GetCost(grade_[rank]);
}

void Aquarium::levelUp(int animal) {
    // Pay before raising the level, because the price is worked out from the current level. The
    // price must be finite, or the balance is ruined for good.
    money_ -= levelPrice(animal);
    ++level_[animal];
}

void Aquarium::developSouvenir(int souvenir) {
    // Must come before the mark below: a developed souvenir has an infinite price.
    money_ -= souvenirPrice(souvenir);
    isDeveloped_[souvenir] = true;
    bonus_ *= MasterData::bonusFactor(data_.bonusItems[souvenir].bonusPer);
}

void Aquarium::releaseStage() {
    money_ -= stagePrice();
    ++stagesReleased_;
}

void Aquarium::train(int rank) {
    // Only valid below the highest grade, since an infinite price cannot be converted to int.
    hearts_ -= static_cast<int>(trainingPrice(rank));
    ++grade_[rank];
}

int Aquarium::roll(int count) {
    // Gives 0 to count - 1, as fraction() stays below 1.
    return static_cast<int>(fraction() * count);
}

double Aquarium::fraction() {
    return random_.next() / 4294967296.0;
}

// Of every six slots of the field, three draw among the first four animals, one among the third to fifth, and two
// among the rest.
int Aquarium::drawListPosition(const std::vector<float>& chances, int slot) {
    const int band = slot % 6;
    const int first = band < 3 ? 0 : band == 3 ? 2 : 4;
    const int last = band < 3 ? 3 : band == 3 ? 4 : FStageData::INDEX_CNT_MAX - 1;
    // A weighted draw within the band. With chances 40, 30, 20 and 10 and a fraction of 0.5, left
    // starts at 50, drops to 10 and then below zero, which gives position 1. The test against last
    // keeps rounding from leaving the band. The chances must reach INDEX_CNT_MAX entries, as the
    // last band sums that far.
    double left = fraction() * std::accumulate(chances.begin() + first, chances.begin() + last + 1, 0.0);
    int position = first;
    while (position < last && (left -= chances[position]) >= 0.0)
        ++position;
    return position;
}

int Aquarium::drawAnimal(int slot, int levelDiff) {
    const std::vector<int>& list = data_.fStageDataList[trip_.stage].fishIndexes;
    const int listSize = static_cast<int>(list.size());
    // The first stage introduces its first three animals one at a time.
    const auto firstMissing = std::ranges::find_if(list, [&](int animal) { return !owns(animal); });
    // While one of the three is missing, every slot drawn gets that same animal. With nothing
    // missing, the iterator is at the end and its distance is the size of the list.
    if (trip_.stage == 1 && firstMissing - list.begin() < 3)
        return *firstMissing;
    const std::vector<float> chances = data_.fPerData.GetPerList(0, listSize, trip_.stage, levelDiff);
    // Positions past the end of a short list fall back to its last animal.
    return list[std::min(drawListPosition(chances, slot), listSize - 1)];
}

int Aquarium::levelsAboveStage(bool isGolden) const {
    return fishingLevel_ + (isGolden ? goldenRodLevels : 0) - data_.GetFStageReqLevel(trip_.stage);
}

// The field is stocked before a rod is chosen.
void Aquarium::beginTrip(int stage) {
    // Set first, because the draws below read the stage from it. This also starts the count of
    // regular casts afresh.
    trip_ = {.stage = stage};
    for (int slot = 0; int& animal : trip_.field)
        animal = drawAnimal(slot++, levelsAboveStage(false));
}

std::vector<int> Aquarium::hookableSlots(int levelDiff) const {
    const std::vector<int>& list = data_.fStageDataList[trip_.stage].fishIndexes;
    std::vector<int> slots;
    // Eight slots are in reach, and up to four more with levels to spare, which is exactly the
    // twelve of the field.
    for (int slot = 0; slot < 8 + std::clamp(levelDiff, 0, 4); ++slot) {
        const auto position = std::ranges::find(list, trip_.field[slot]) - list.begin();
        // Until four regular casts are made, the fifth animal of the list needs two spare levels
        // and later ones three. Slots 0 to 2 hold only the first four animals, so they always pass
        // and the result is never empty, as the search for a maximum in cast() requires.
        const bool isWary = trip_.regularCasts < 4 && position >= 4 && levelDiff < (position == 4 ? 2 : 3);
        if (!isWary)
            slots.push_back(slot);
    }
    return slots;
}

void Aquarium::cast(bool isGolden) {
    const int levelDiff = levelsAboveStage(isGolden);
    const std::vector<int> slots = hookableSlots(levelDiff);
    // The player aims for the rarest animal that is still missing.
    const int aim = std::ranges::max(slots, {}, [&](int slot) {
        const int animal = trip_.field[slot];
        // Pairs compare their first part first, so any missing animal beats any owned one, and the
        // higher number decides among equals.
        return std::pair(!owns(animal), animal);
    });
    const double otherChance = levelDiff < 0 ? chanceOfOtherBiteBelowLevel : chanceOfOtherBite;

    std::vector<int> caught;
    for (const int slot : slots) {
        if (fraction() < (slot == aim ? chanceOfAimedBite : otherChance)) {
            stock_[trip_.field[slot]] = std::min(stock_[trip_.field[slot]] + 1, maxStock);
            caught.push_back(slot);
        }
    }
    // Experience comes before restocking, so the new animals are drawn with a level gained by this
    // very cast. Restocking after all catches also lets drawAnimal() see every animal that is now
    // owned.
    gainExperience(trip_.stage, static_cast<int>(caught.size()));
    // The others stay for the whole trip.
    for (const int slot : caught)
        trip_.field[slot] = drawAnimal(slot, levelsAboveStage(isGolden));

    if (isGolden)
        --goldenRods_;
    else
        ++trip_.regularCasts;
    count(Achievement::DAILY_FISHING, Achievement::FISHING);
    // Set and not added to, since it counts kinds and a repeated catch must not raise it.
    achievements_[Achievement::FISH_COUNT].count = kindsOwned();
}

void Aquarium::gainExperience(int stage, int catches) {
    // A stage that the player has outgrown by five to seven levels teaches less and less.
    const int outgrown = std::clamp(fishingLevel_ - data_.GetFStageReqLevel(stage) - 4, 0, 3);
    // The result is cut to a whole number. A stage bonus of 100 that is outgrown by five levels
    // becomes 77, and a cast with five catches then gives 10 + 77 * 4 = 318. An empty cast still
    // gives 10.
    const int bonus = static_cast<int>((1.0 - 0.225 * outgrown) * data_.GetFStageExpBonus(stage));
    fishingExp_ += 10 + bonus * std::min(catches, 4);
    // One cast may bring several levels. Each step pays the cost of the level being left before
    // moving on, and the remainder is kept.
    while (fishingLevel_ < MasterData::FISHING_LEVEL_MAX - 1 && fishingExp_ >= data_.GetFishingNextExp(fishingLevel_))
        fishingExp_ -= data_.GetFishingNextExp(fishingLevel_++);
}

void Aquarium::playMiniCapsule() {
    const double draw = fraction();
    if (draw < 0.65)
        collectHeartCoins(2);
    else if (draw < 0.9)
        ++goldenRods_;
    else
        ++tickets_;
    count(Achievement::DAILY_MINI_GACHA, Achievement::MINI_GACHA);
}

// What the DX machine gives: a main-tank animal, new or not, or 0 for a theme.
int Aquarium::drawMainAnimal() {
    if (!ownsMain_[1])
        return 1;
    std::vector<int> newcomers;
    int drawable = 0;
    for (const BCharaData& animal : data_.bCharaDatas) {
        // An animal joins the draw once enough kinds are owned and enough earlier plays were made.
        if (animal.relFishNum > kindsOwned() || animal.getLine > dxPlays_)
            continue;
        ++drawable;
        if (!ownsMain_[animal.index])
            newcomers.push_back(animal.index);
    }
    // The first newcomer is handed over for certain when it has waited two plays: with a getLine
    // of 5, that is once 7 plays lie behind.
    if (!newcomers.empty() && data_.bCharaDatas[newcomers.front()].getLine + 2 <= dxPlays_)
        return newcomers.front();

    const auto isOffered = [&](const ThemeData& theme) { return theme.reqFSNum <= stagesReleased_; };
    const int themesLeft = static_cast<int>(std::ranges::count_if(data_.themeDatas, isOffered)) - themesWon_;
    // Animals and remaining themes share one draw. With six animals and two themes, 6 and 7 out of
    // 0 to 7 mean a theme.
    if (roll(drawable + themesLeft) >= drawable)
        return 0;
    // Every duplicate pays the same, so the first animal stands for them all.
    return newcomers.empty() || fraction() < 0.7 ? 1 : newcomers[roll(static_cast<int>(newcomers.size()))];
}

void Aquarium::playDxCapsule() {
    // Drawn before the play is counted, so the thresholds there compare with earlier plays only.
    const int animal = drawMainAnimal();
    --tickets_;
    ++dxPlays_;
    if (animal == 0) {
        ++themesWon_;
    } else if (ownsMain_[animal]) {
        earn(15 * 60);
    } else {
        ownsMain_[animal] = true;
        bonus_ *= MasterData::bonusFactor(data_.bCharaDatas[animal].bonusPer);
        ++achievements_[Achievement::BIG_FISH_COUNT].count;
    }
}

void Aquarium::holdShow(double scoreFraction) {
    // The multiplier climbs with the score, so on average it stands at half of what is reached.
    const double multiplier = std::lerp(MasterData::SHOW_PER_DEF, MasterData::SHOW_PER_MAX, scoreFraction / 2);
    // Only the part above the normal income is paid: a multiplier of 2 adds one more income for
    // the length of the show. The division turns milliseconds into seconds.
    earn((multiplier - 1.0) * MasterData::SHOW_TIME / 1000);
    count(Achievement::DAILY_SHOW, Achievement::SHOW);
}

void Aquarium::callBus() {
    earn(2 * 60 * 60 * 0.7);
    count(Achievement::DAILY_BUS_REWARD, Achievement::BUS_REWARD);
}

std::vector<int> Aquarium::openTanks() const {
    // Several animals may share a default tank, and the set counts it once.
    std::set<int> tanks;
    for (int animal = 1; animal <= MasterData::FISH_NUM; ++animal) {
        if (owns(animal))
            tanks.insert(data_.GetDefaultFishSetTankID(animal));
    }
    return {tanks.begin(), tanks.end()};
}

// Half of the viewing spots: three for a small tank and six for a middle one. The present box counts the same way.
int Aquarium::floorCoinLimit() const {
    int coins = 0;
    for (const int tank : openTanks())
        coins += data_.tankDataList[tank].tankType == 0 ? 3 : 6;
    return coins;
}

int Aquarium::heartCoinValue() const {
    return heartCoinUnit(static_cast<int>(openTanks().size()), balancingVersion);
}

void Aquarium::collectHeartCoins(int coins) {
    hearts_ = std::min(hearts_ + coins * heartCoinValue(), StatusManager::SMONEY_MAX);
}

void Aquarium::openPresent() {
    // Multiplying first keeps the half: a limit of 9 gives 45 / 2 = 22 coins, where 5 / 2 taken
    // first would give 18.
    collectHeartCoins(floorCoinLimit() * 5 / 2);
}

void Aquarium::beginDay(int day) {
    for (auto& [type, progress] : achievements_) {
        // Only a claimed daily achievement starts again. An unclaimed one keeps its count for the
        // next day.
        if (isDaily(type) && progress.claimed > 0)
            progress = {};
    }
    // The gifts follow a week: rods on day 7, tickets at remainders 1, 3 and 5, coins at 2, 4 and
    // 6. Day 10 leaves 3 and brings a ticket.
    if (day % 7 == 0)
        goldenRods_ += 3;
    else if (day % 7 % 2 == 1)
        ++tickets_;
    else
        collectHeartCoins(floorCoinLimit());
}

void Aquarium::count(Achievement daily, Achievement total) {
    ++achievements_[daily].count;
    ++achievements_[total].count;
}

void Aquarium::claimAchievements() {
    for (auto& [type, progress] : achievements_) {
        if (isDaily(type)) {
            if (progress.claimed == 0 && progress.count >= MasterData::GetAchievementValue_Daily(type)) {
                // The old value of claimed is passed on as the step, so steps start at 0.
                payReward(type, progress.claimed++);
                // The map is walked in enum order and DAILY_ALL follows the other dailies, so it
                // can be paid in the same call. Adding an entry to a std::map leaves the running
                // iteration valid.
                if (type != Achievement::DAILY_ALL)
                    ++achievements_[Achievement::DAILY_ALL].count;
            }
            continue;
        }
        // Pays every rank reached since the last call, one after the other.
        while (progress.claimed < AchievementCountData::ACHIEVEMENT_RANK_MAX &&
               progress.count >= data_.GetAchievementValue_Total(type, progress.claimed + 1))
            payReward(type, progress.claimed++);
    }
}

void Aquarium::payReward(Achievement type, int step) {
    using enum MasterData::ACHIEVEMENT_REWARD_TYPE;
    const bool daily = isDaily(type);
    switch (MasterData::GetAchievementRewardType(daily, type)) {
    case MAIN_MONEY: earn(30 * 60); break;
    // Daily rewards and the first three steps of a lasting achievement pay 15 coins, and later
    // steps 45.
    case SUB_MONEY: collectHeartCoins(daily || step < 3 ? 15 : 45); break;
    case CHICKET: tickets_ += daily ? 1 : 3; break;
    case SP_ROD: goldenRods_ += daily ? 1 : 2; break;
    case DIA: break;
    }
}

} // namespace kelp::pacing
