#pragma once

#include "data/master_data.h"
#include "engine/core/random.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kelp::pacing {

// The game's economy without its screens: what the player owns, and what each action costs and pays. Prices and
// incomes come from the real tables through the game's own formulas. Cool-downs are the player's concern.
class Aquarium {
public:
    Aquarium(const MasterData& data, std::uint64_t seed);

    double money() const { return money_; }
    int tickets() const { return tickets_; }
    int goldenRods() const { return goldenRods_; }
    int stagesReleased() const { return stagesReleased_; }
    int fishingLevel() const { return fishingLevel_; }
    bool owns(int animal) const { return stock_[animal] > 0; }
    int kindsOwned() const;
    int mainKindsOwned() const;
    int souvenirsDeveloped() const;

    // Money a second, of everything and of one kind. `moreLevels` and `moreGrades` ask what it would be.
    double income() const;
    double incomeOf(int animal, int moreLevels = 0, int moreGrades = 0) const;
    void earn(double seconds) { money_ += income() * seconds; }

    // A price is infinite when the thing cannot be bought now.
    double levelPrice(int animal) const;
    double souvenirPrice(int souvenir) const;
    // Known beforehand, but the stage goes on sale only when the last animal of the one before has been caught.
    double stagePrice() const;
    bool isNextStageOnSale() const;
    double trainingPrice(int rank) const;
    bool canPayTraining(int rank) const { return trainingPrice(rank) <= hearts_; }
    void levelUp(int animal);
    void developSouvenir(int souvenir);
    void releaseStage();
    void train(int rank);

    // A trip is one stay in the fishing scene, on one stage.
    void beginTrip(int stage);
    void cast(bool isGolden);
    void takeVideoRods() { goldenRods_ += 2; }
    void playMiniCapsule();
    void playDxCapsule();
    void holdShow(double scoreFraction);
    void callBus();
    void openPresent();
    void takeVideoTickets() { tickets_ += 3; }
    void collectHeartCoins(int coins);
    // The floor has room for only so many of the coins that visitors drop while the player is away.
    int floorCoinLimit() const;
    void beginDay(int day);
    void claimAchievements();

private:
    using Achievement = MasterData::ACHIEVEMENT_TYPE;
    struct Progress {
        int count = 0;
        int claimed = 0;
    };
    struct Trip {
        int stage = 1;
        int regularCasts = 0;
        std::array<int, 12> field{}; // the animal in each slot
    };

    int roll(int count);
    double fraction();
    int drawListPosition(const std::vector<float>& chances, int slot);
    int drawAnimal(int slot, int levelDiff);
    int levelsAboveStage(bool isGolden) const;
    std::vector<int> hookableSlots(int levelDiff) const;
    void gainExperience(int stage, int catches);
    int drawMainAnimal();
    void count(Achievement daily, Achievement total);
    void payReward(Achievement type, int step);
    std::vector<int> openTanks() const;
    int heartCoinValue() const;

    const MasterData& data_;
    Random random_;
    Trip trip_;
    double money_ = 0.0;
    double bonus_ = 1.0;
    int hearts_ = 0;
    int tickets_ = 0;
    int goldenRods_ = 3;
    int stagesReleased_ = 1;
    int fishingLevel_ = 1;
    int fishingExp_ = 0;
    int dxPlays_ = 0;
    int themesWon_ = 0;
    std::array<int, MasterData::FISH_NUM + 1> stock_{};
    std::array<int, MasterData::FISH_NUM + 1> level_{};
    std::array<int, MasterData::RANK_NUM + 1> grade_{};
    std::array<bool, MasterData::BFISH_NUM + 1> ownsMain_{};
    std::array<bool, MasterData::BONUS_ITEM_NUM + 1> isDeveloped_{};
    std::map<Achievement, Progress> achievements_;
};

} // namespace kelp::pacing
