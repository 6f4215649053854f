#include "pacing/player.h"

#include "pacing/aquarium.h"

#include <algorithm>
#include <functional>

namespace kelp::pacing {
namespace {

// Every gap is longer than the two hours that idle time counts, and than any cool-down.
constexpr std::array visitHours{8, 12, 17, 21};
constexpr int idleSeconds = 2 * 60 * 60;

// How long things take, in seconds, with their animations.
constexpr double visitSeconds = 600;
constexpr double openingSeconds = 90;
constexpr double tripSeconds = 20; // there and back, with the result
constexpr double castSeconds = 15; // nine of them from the press to the next start, the rest for rowing and pops
constexpr double videoSeconds = 10;
constexpr double miniCapsuleSeconds = 4;
constexpr double dxCapsuleSeconds = 12;
constexpr double showSeconds = 45;
constexpr double levelSeconds = 0.1;
constexpr double purchaseSeconds = 8;
constexpr double browseSeconds = 30;

constexpr double showScore = 0.6;
// The player levels the newest animals and forgets the old ones.
constexpr int kindsInMind = 20;

class Player {
public:
    Player(const MasterData& data, Habits habits) : data_(data), habits_(habits), aquarium_(data, habits.seed) {}

    Visit visit(int day, int hour);

private:
    // Lets time pass if the visit has that much left.
    bool spend(double seconds);
    bool watchVideo() { return habits_.watchesVideos && spend(videoSeconds); }
    void collectIdleTime();
    void goFishing();
    int chooseStage() const;
    void playMiniCapsules();
    void playDxCapsules();
    void train();
    void shop();
    bool buySomething();

    const MasterData& data_;
    Habits habits_;
    Aquarium aquarium_;
    double secondsLeft_ = 0.0;
    double peakMoney_ = 0.0;
};

Visit Player::visit(int day, int hour) {
    const bool isFirstOfDay = hour == visitHours.front();
    secondsLeft_ = visitSeconds;
    if (isFirstOfDay)
        aquarium_.beginDay(day);
    if (isFirstOfDay && day == 1)
        secondsLeft_ -= openingSeconds;
    else
        collectIdleTime();

    shop();
    playMiniCapsules();
    goFishing();
    if (isFirstOfDay && watchVideo())
        aquarium_.takeVideoTickets();
    playDxCapsules();
    shop();

    // These pay by the income, so they come after the shopping.
    if (aquarium_.mainKindsOwned() > 0) {
        if (watchVideo())
            aquarium_.openPresent();
        train();
        if (spend(showSeconds))
            aquarium_.holdShow(showScore);
    }
    if (watchVideo())
        aquarium_.callBus();
    aquarium_.claimAchievements();
    do
        shop();
    while (spend(browseSeconds));
    aquarium_.collectHeartCoins(static_cast<int>(visitSeconds / 60) / 2); // the other half falls while fishing

    return {.day = day,
            .hour = hour,
            .stages = aquarium_.stagesReleased(),
            .kinds = aquarium_.kindsOwned(),
            .mainKinds = aquarium_.mainKindsOwned(),
            .souvenirs = aquarium_.souvenirsDeveloped(),
            .fishingLevel = aquarium_.fishingLevel(),
            .income = aquarium_.income(),
            .peakMoney = peakMoney_};
}

bool Player::spend(double seconds) {
    if (seconds > secondsLeft_)
        return false;
    secondsLeft_ -= seconds;
    aquarium_.earn(seconds);
    return true;
}

void Player::collectIdleTime() {
    aquarium_.earn(watchVideo() ? 2 * idleSeconds : idleSeconds);
    aquarium_.collectHeartCoins(std::min(idleSeconds / 60, aquarium_.floorCoinLimit()));
}

// The newest stage until it is complete, then back for whatever is still missing.
int Player::chooseStage() const {
    const auto isComplete = [&](int stage) {
        return std::ranges::all_of(data_.fStageDataList[stage].fishIndexes,
                                   [&](int animal) { return aquarium_.owns(animal); });
    };
    const int newest = aquarium_.stagesReleased();
    int stage = isComplete(newest) ? 1 : newest;
    while (stage < newest && isComplete(stage))
        ++stage;
    return stage;
}

void Player::goFishing() {
    constexpr int goldenCastsATrip = 3;
    const auto useRegularRods = [&] {
        for (int rod = 0; rod < MasterData::ROD_MAX_CNT && spend(castSeconds); ++rod)
            aquarium_.cast(false);
    };
    if (!spend(tripSeconds))
        return;
    aquarium_.beginTrip(chooseStage());
    if (aquarium_.goldenRods() == 0 && watchVideo())
        aquarium_.takeVideoRods();
    for (int rod = 0; rod < goldenCastsATrip && aquarium_.goldenRods() > 0 && spend(castSeconds); ++rod)
        aquarium_.cast(true);
    useRegularRods();
    if (watchVideo())
        useRegularRods();
}

void Player::playMiniCapsules() {
    for (int play = 0; play < MasterData::MINI_FULL_CNT && spend(miniCapsuleSeconds); ++play)
        aquarium_.playMiniCapsule();
}

void Player::playDxCapsules() {
    constexpr int playsAVisit = 4;
    if (!aquarium_.owns(MasterData::BIG_TANK_REL_TH))
        return;
    for (int play = 0; play < playsAVisit && aquarium_.tickets() > 0 && spend(dxCapsuleSeconds); ++play)
        aquarium_.playDxCapsule();
}

// Trains the rank that gains most for its price, or saves up for it.
void Player::train() {
    const auto gainForPrice = [&](int rank) {
        double gain = 0.0;
        for (int animal = rank * 10 - 9; animal <= rank * 10; ++animal)
            gain += aquarium_.incomeOf(animal, 0, 1) - aquarium_.incomeOf(animal);
        return gain < aquarium_.income() / 100 ? 0.0 : gain / aquarium_.trainingPrice(rank);
    };
    while (true) {
        int best = 1;
        for (int rank = 2; rank <= MasterData::RANK_NUM; ++rank) {
            if (gainForPrice(rank) > gainForPrice(best))
                best = rank;
        }
        if (gainForPrice(best) == 0.0 || !aquarium_.canPayTraining(best) || !spend(purchaseSeconds))
            return;
        aquarium_.train(best);
    }
}

void Player::shop() {
    do
        peakMoney_ = std::max(peakMoney_, aquarium_.money());
    while (buySomething());
}

// Takes the next stage as soon as it can be paid for. Otherwise takes what pays for itself soonest, provided that it
// does so before the stage could be had by saving. A stage that is not on sale yet is at least a visit away.
bool Player::buySomething() {
    const double money = aquarium_.money();
    if (aquarium_.isNextStageOnSale() && aquarium_.stagePrice() <= money) {
        aquarium_.releaseStage();
        return true;
    }

    const double income = aquarium_.income();
    double bestPayback =
        std::max((aquarium_.stagePrice() - money) / income, aquarium_.isNextStageOnSale() ? 0.0 : idleSeconds);
    double seconds = 0.0;
    std::function<void()> buy;
    const auto consider = [&](double price, double gain, double secondsToBuy, auto purchase) {
        if (price <= money && price / gain < bestPayback) {
            bestPayback = price / gain;
            seconds = secondsToBuy;
            buy = purchase;
        }
    };
    for (int souvenir = 1; souvenir <= MasterData::BONUS_ITEM_NUM; ++souvenir) {
        consider(aquarium_.souvenirPrice(souvenir), income * data_.bonusItems[souvenir].bonusPer / 100, purchaseSeconds,
                 [this, souvenir] { aquarium_.developSouvenir(souvenir); });
    }
    for (int animal = MasterData::FISH_NUM, seen = 0; animal >= 1 && seen < kindsInMind; --animal) {
        if (!aquarium_.owns(animal))
            continue;
        ++seen;
        const double gain = aquarium_.incomeOf(animal, 1) - aquarium_.incomeOf(animal);
        if (gain > income * 1e-6)
            consider(aquarium_.levelPrice(animal), gain, levelSeconds, [this, animal] { aquarium_.levelUp(animal); });
    }
    if (!buy || !spend(seconds))
        return false;
    buy();
    return true;
}

} // namespace

std::vector<Visit> play(const MasterData& data, Habits habits, int maxDays) {
    Player player(data, habits);
    std::vector<Visit> visits;
    for (int day = 1; day <= maxDays; ++day) {
        for (const int hour : visitHours) {
            visits.push_back(player.visit(day, hour));
            if (visits.back().hasEveryAnimal())
                return visits;
        }
    }
    return visits;
}

int longestLullHours(const std::vector<Visit>& visits) {
    const auto hours = [](const Visit& visit) { return visit.day * 24 + visit.hour; };
    const auto things = [](const Visit& visit) {
        return visit.stages + visit.kinds + visit.mainKinds + visit.souvenirs;
    };
    int longest = 0;
    Visit lastNews = visits.at(0);
    for (const Visit& visit : visits) {
        longest = std::max(longest, hours(visit) - hours(lastNews));
        if (things(visit) > things(lastNews))
            lastNews = visit;
    }
    return longest;
}

} // namespace kelp::pacing
