/*
 * Runs the animals of the main tank, first one by one in bare water, then as the population that
 * the floor keeps. The first fixture builds an animal, gives it an area to move in and watches its
 * node until it is told to leave. The second sets what the player owns and reads which kinds are
 * showing, group by group, while swaps and themes go by. Many checks poll for minutes of play,
 * because the animals choose their own moments.
 */
#include "engine/animation/animation_player.h"
#include "main_tank/animals/performers.h"
#include "main_tank/big_tank.h"
#include "main_tank/population.h"
#include "support/floor_test.h"

#include <algorithm>
#include <set>

namespace kelp {

namespace {

// Reaches from -500 to 500 across and from 100 to 520 in height.
constexpr Rect band{-500.0f, 100.0f, 1000.0f, 420.0f};

bool isInSight(const Node& animal) {
    return animal.isVisible() && BigTankManager::glass.contains(animal.position());
}

// The animals alone, without the floor around them.
class MainAnimalTest : public GameTest {
protected:
    void SetUp() override {
        launchScene([this](Node& scene) { water = scene.addChild("Water"); });
    }

    Handle<Node> water;
};

class PopulationTest : public FloorTest {
protected:
    void start(const std::function<void(MyData&)>& adjust) { startOnFloor(SaveKind::Middle, adjust); }

    // Clears the whole list first, since the save already owns other animals that would join in.
    static void ownOnly(std::vector<int>& stocks, std::initializer_list<std::pair<std::size_t, int>> owned) {
        std::ranges::fill(stocks, 0);
        for (const auto& [id, count] : owned)
            stocks.at(id) = count;
    }

    BFishContainer& population() const { return the<BFishContainer>(); }

    std::vector<int> shownKinds(int group) const {
        std::vector<int> kinds;
        // A group also holds hidden copies. They are skipped, so the result is what the player
        // sees, with a kind repeated for each copy showing. Group 0 is the main animal's.
        for (const Handle<Fish>& fish : population().fishes)
            if (fish->miniIndex == group && fish->node().isShown())
                kinds.push_back(fish->GetFishType());
        return kinds;
    }
};

} // namespace

TEST_F(MainAnimalTest, EveryAnimalEntersSwimsAndLeaves) {
    for (const bool isNewcomer : {false, true}) {
        for (int type = 1; type <= 35; ++type) {
            SCOPED_TRACE(testing::Message() << "animal " << type << (isNewcomer ? ", as a newcomer" : ""));
            MainAnimal& animal = MainAnimal::build(*water, type);
            animal.setMovableArea(band);
            if (isNewcomer)
                animal.SetNewPos();
            int departures = 0;
            // The handler refers to a local of this round, so the animal is destroyed at the end
            // of the round, before that local goes.
            animal.ChangeEnded.subscribe(animal, [&](int) { ++departures; });

            std::set<float> placesSeen;
            EXPECT_TRUE(waitUntil(
                [&] {
                    // Places are steps of ten: x 41 and 44 both round to 4, and 46 to 5. Five
                    // different ones prove that the animal swims rather than just being in sight.
                    if (isInSight(animal.node()))
                        placesSeen.insert(std::round(animal.node().x() / 10));
                    return placesSeen.size() >= 5;
                },
                600));
            EXPECT_EQ(departures, 0);

            animal.SetChangeProv();
            EXPECT_TRUE(waitUntil([&] { return departures > 0; }, 90));
            // The departure is reported once, and not before SetChangeProv, as the check above it
            // shows.
            EXPECT_EQ(departures, 1);
            animal.node().destroy();
        }
    }
}

TEST_F(MainAnimalTest, PerformersShowAllTheirAnimationsOneAtATimeInTheirPlaces) {
    struct Case {
        int type;
        std::set<std::string> animations;
        Rect home;
    };
    // Animals 6 and 9 have a home two units high and outside the band, so they must keep to their
    // own height whatever area they are given.
    const Case cases[] = {
        {3, {"stand", "swim"}, {-500, 0, 1000, 520}},
        {6, {"crack_shell", "paddle", "doze"}, {-250, 699, 500, 2}},
        {7, {"swim", "arrive", "wave_goodbye"}, {-500, 0, 1000, 520}},
        {9, {"walk", "balance_ball", "clap", "handstand"}, {-250, 879, 200, 2}},
        {14, {"swim", "jump"}, band},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        MainAnimal& animal = MainAnimal::build(*water, each.type);
        animal.setMovableArea(band);
        std::set<std::string> seen;
        for (int second = 0; second < 400; ++second) {
            wait(1);
            auto shown = animal.node().children();
            // Drops pointers from a local list. The child nodes themselves, one for each animation
            // and named after it, are left alone.
            std::erase_if(shown, [](const Node* child) { return !child->isShown(); });
            ASSERT_EQ(shown.size(), 1u);
            seen.insert(shown.front()->name());
            ASSERT_TRUE(each.home.contains(animal.node().position()));
        }
        // Comparing the sets finds an animation that never came up as well as one that is not
        // expected.
        EXPECT_EQ(seen, each.animations);
        animal.node().destroy();
    }
}

TEST_F(MainAnimalTest, ASealWhoseTimeEndsEarlyFinishesItsPair) {
    // Makes the two members public, so that the test can cut the seal's time short.
    struct HurriedSeal : Azarashi {
        using Azarashi::animationTime;
        using Azarashi::assemble;
    };
    auto& seal = water->instantiate("Seal", [](Node& root) { root.add<HurriedSeal>().assemble(); }).get<HurriedSeal>();
    seal.setMovableArea(band);
    ASSERT_TRUE(waitUntil([&] { return seal.node().at("arrive").isShown(); }, 600));

    // The seal has arrived and now has a tenth of a second left. It must still wave goodbye before
    // it stops, or the arrival would stay without its counterpart.
    seal.animationTime = 0.1f;
    seal.SetChangeProv();
    EXPECT_TRUE(waitUntil([&] { return seal.node().at("wave_goodbye").isShown(); }, 6));
    EXPECT_TRUE(waitUntil([&] { return seal.GetFishState() == Fish::FISH_STATE::STOP; }, 6));
}

// The performers count on these: a longer clip would be cut off, or would break the otter's chain.
TEST_F(MainAnimalTest, ClipsFitTheirTurns) {
    const auto length = [this](const std::string& name) {
        return water->addChild("Clip").add<AnimationPlayer>(name).seconds();
    };
    for (const std::string penguin : {"penguin_p", "penguin_c", "apenguin_p", "apenguin_c"})
        EXPECT_LT(length(penguin + ":swim"), 5.0f);
    // The chain is paddling plus one of the other two clips, so the longer of them decides.
    EXPECT_LT(length("rakko:paddle") + std::max(length("rakko:crack_shell"), length("rakko:doze")), 10.0f);
}

TEST_F(PopulationTest, ALoneMainAnimalStaysAndASecondStartsTheSwaps) {
    start([](MyData& save) { ownOnly(save.bCharstocks, {{10, 1}}); });
    wait(150);
    // With nothing to swap with, animal 10 is still there after two minutes and a half.
    EXPECT_EQ(population().MainType(), 10);

    status().setBCharStock(11, 1);
    the<BigTankManager>().SetMainFish(11);
    step(2);
    EXPECT_TRUE(isInSight(population().MainFish()->node()));
    // Animal 11 must last just under two minutes. The swap then has 18 seconds to bring animal 10
    // back.
    wait(119);
    EXPECT_EQ(population().MainType(), 11);
    EXPECT_TRUE(waitUntil([&] { return population().MainType() == 10; }, 18));
    EXPECT_EQ(shownKinds(0).size(), 1u);
}

TEST_F(PopulationTest, GroupsKeepTheirNumbersAndChangeSpeciesAcrossThemes) {
    // Animal 4 comes in alone, however many are owned.
    start([](MyData& save) { ownOnly(save.charstocks, {{1, 2}, {2, 9}, {4, 9}}); });
    const std::vector<int> before = shownKinds(1);
    the<BigTankManager>().SetTheme(THEME_TYPE::SP1, false);
    // A change of theme alone leaves the group as it is, and the species changes at a later swap.
    EXPECT_EQ(shownKinds(1), before);

    wait(70);
    std::set<std::vector<int>> arrivals;
    const auto hasSettled = [&] {
        // A group is recorded once one of its shown animals swims freely, so that the moments
        // between two groups are passed over.
        return std::ranges::any_of(population().fishes, [](const Handle<Fish>& fish) {
            return fish->miniIndex == 1 && fish->node().isShown() && fish->GetFishState() == Fish::FISH_STATE::MOVE;
        });
    };
    for (int round = 0; round < 120 && arrivals.size() < 3; ++round) {
        // A new theme must not bring out the hidden copies, for which the group would then wait.
        the<BigTankManager>().ToNextType();
        wait(8);
        if (hasSettled())
            arrivals.insert(shownKinds(1));
    }
    // Two owned of kind 1 both come, nine of kind 2 bring three, and nine of kind 4 bring one. A
    // group caught half complete would add a fourth entry.
    EXPECT_EQ(arrivals, (std::set<std::vector<int>>{{1, 1}, {2, 2, 2}, {4}}));
}

TEST_F(PopulationTest, WithOneKindAndNoMainAnimalTheTankIsEmpty) {
    startOnFloor(SaveKind::PastOpening);
    // The list itself is empty, so no hidden animals are waiting either.
    EXPECT_TRUE(population().fishes.empty());
}

} // namespace kelp
