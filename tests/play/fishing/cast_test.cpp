/*
 * Plays casts from the choice of a stage card to the booked result, and checks what reaches the
 * status and the save. castFor() fixes the catch of a cast, so experience and stock can be
 * predicted exactly. Booking happens at Stat::APPLY_EXP, before the cast is over;
 * waitUntilBooked() stops there, while finishCast() sees the cast through. Several tests break off
 * between those points to show that a catch is neither lost nor counted twice.
 */
#include "fishing/fishing_rod.h"
#include "fishing/golden_boot.h"
#include "support/fishing_test.h"

namespace kelp {
namespace {

class CastTest : public FishingTest {
protected:
    // Makes the next cast bring up exactly the animals of these slots.
    void castFor(const std::vector<int>& slots) {
        // Makes the whole field refuse to bite, so that nothing beyond the chosen slots can join
        // the catch.
        for (const auto& fish : field().fishes)
            fish->SetLevelDiff(0, false, true);
        // The cast has to be under way before the hits are set, as they belong to the cast in
        // progress.
        cast(1);
        for (const int slot : slots)
            field().SetHit(slot, field().fishes.at(slot)->GetFishType());
    }

    void waitUntilBooked() {
        ASSERT_TRUE(waitUntil([&] { return fishing().Stat() == Stat::APPLY_EXP; }));
    }

    // In all, since level 1.
    static int experience() {
        int total = status().FishingExp();
        // FishingExp() holds only the part earned within the current level, so the levels already
        // passed are added. At level 3 with 40 points the total is the needs of levels 1 and 2
        // plus 40. This keeps differences right across a level-up.
        for (int level = 1; level < status().FishingLevel(); ++level)
            total += Pro::Instance().GetFishingNextExp(level);
        return total;
    }

    // Both entries have to go for the animal to count as not yet found: its stock and the tank it
    // was assigned to.
    static void forget(MyData& save, int animal) {
        save.charstocks[animal] = 0;
        save.fishSetTankIDs[animal] = -1;
    }
};

TEST_F(CastTest, OpensOnTheFurthestStageAndThenOnThePageLastSeen) {
    startFishing(SaveKind::Middle);
    // The 32 cards fill eight pages of four, so stage 8, the furthest in this save, is on page 2.
    EXPECT_TRUE(shows("2 / 8"));
    findCard(32);
    EXPECT_FALSE(canTap("LowerUI_Select/RightButton"));
    tap(findCard(30));
    findCard(1);
    EXPECT_FALSE(canTap("LowerUI_Select/LeftButton"));

    tapOn("BackButton");
    ASSERT_TRUE(waitForScene("Stage1"));
    tapWhenReady("FishingButton");
    ASSERT_TRUE(waitForScene("Fishing"));
    EXPECT_TRUE(waitForText("1 / 8"));
}

TEST_F(CastTest, TwoPressesOnACardSwitchOnceAndBackReturnsToTheCards) {
    startFishing(SaveKind::Middle);
    const Vec2 card = findCard(5);
    tap(card);
    // The second press lands while the first is already switching to the stage, and must not start
    // another switch.
    tap(card);
    wait(2);
    EXPECT_TRUE(canTap("PlayUI_MainButton"));
    EXPECT_FALSE(AdManager::Instance().IsShownFooter());

    tapOn("BackButton");
    wait(1.2);
    EXPECT_FALSE(canTap("PlayUI_MainButton"));
    EXPECT_TRUE(AdManager::Instance().IsShownFooter());
    enterStage(7);
    // The list runs from the highest number down, so back() is the lowest. It shows that no animal
    // of stage 5 is left over in stage 7.
    EXPECT_GE(field().GetCurrentFishTypes().back(), Pro::Instance().GetGettableFishList(7).front());
}

TEST_F(CastTest, AShallowCastIsFreeAndAnEmptyOneStillCounts) {
    startFishing(SaveKind::Middle);
    enterStage(8);
    const int before = experience();
    const auto casts = status().GetAchievementValue(false, Pro::ACHIEVEMENT_TYPE::FISHING);

    // A press this short does not count as a cast: the boat returns to its starting state and all
    // five rods remain.
    cast(0.3);
    wait(1);
    EXPECT_EQ(fishing().Stat(), Stat::SET_POSITION);
    EXPECT_EQ(status().GetRodCnt(), 5);

    EXPECT_NE(fishing().BackButton->tint(), Color::white());

    castFor({});
    // Leaving must not be possible in mid-cast; the rod, the 10 points and the counters below show
    // that the cast ran to its end.
    tap(fishing().BackButton->worldPosition());
    finishCast();
    EXPECT_EQ(status().GetRodCnt(), 4);
    EXPECT_EQ(experience() - before, 10);
    EXPECT_EQ(status().GetFishingStagePlayCnt(8), 21);
    EXPECT_EQ(status().GetAchievementValue(false, Pro::ACHIEVEMENT_TYPE::FISHING), casts + 1);
    EXPECT_EQ(Pro::Instance().FishingPlayCount, 1);
    EXPECT_TRUE(shows("Finish"));
}

// The hook reaches the bottom after about 2.5 seconds, so it is checked at 2.4 and at 2.6. In the
// second cast the finger slides off the button: the hook keeps sinking until the finger is lifted,
// wherever that happens.
TEST_F(CastTest, TheHookTurnsAtTheBottomOrWhereverTheFingerIsLifted) {
    startFishing(SaveKind::Middle);
    enterStage(8);
    press(pointOf("PlayUI_MainButton"));
    wait(2.4);
    EXPECT_EQ(fishing().Stat(), Stat::REELING_DOWN);
    wait(0.2);
    EXPECT_EQ(fishing().Stat(), Stat::REELING_UP);
    release();
    finishCast();

    press(pointOf("PlayUI_MainButton"));
    move({0.0f, 0.0f});
    wait(1);
    EXPECT_EQ(fishing().Stat(), Stat::REELING_DOWN);
    release();
    step();
    EXPECT_EQ(fishing().Stat(), Stat::REELING_UP);

    // The boat can be rowed while the hook comes up.
    press(pointOf("PlayUI_LeftButton"));
    wait(1);
    release();
    wait(0.5);
    // One second of rowing at 150 units a second, starting from the middle; the tolerance covers a
    // few frames.
    EXPECT_NEAR(field().Rod->x(), -150.0f, 6.0f);
}

// One case: the player's levels above the stage's own, the slots that bite, and the experience the
// whole cast has to earn.
struct Earning {
    int levelsAbove;
    std::vector<int> slots;
    int experience;
};

class EarningTest : public CastTest, public testing::WithParamInterface<Earning> {};

TEST_P(EarningTest, FourAnimalsEarnTheBonusWhichShrinksAboveTheStage) {
    const Earning& earning = GetParam();
    startFishing(SaveKind::Middle, [&](MyData& save) {
        save.gameVer = 1;
        save.fishingLevel = 21 + earning.levelsAbove;
    });
    ASSERT_EQ(Pro::Instance().GetFStageReqLevel(5), 21);
    ASSERT_EQ(Pro::Instance().GetFStageExpBonus(5), 33);
    enterStage(5);
    const int before = experience();
    castFor(earning.slots);
    finishCast();
    EXPECT_EQ(experience() - before, earning.experience);
    // The count of caught animals includes those beyond the fourth, which earn no bonus.
    EXPECT_EQ(Pro::Instance().FishingFishCount, std::ssize(earning.slots));
}

// The cast itself is worth 10. Four levels above the stage the bonus is still the full 33, and
// only four of the six animals earn it: 10 + 132 = 142. At six levels it has shrunk to 18, and at
// thirty to 10.
INSTANTIATE_TEST_SUITE_P(, EarningTest,
                         testing::Values(Earning{4, {0, 1, 2, 3, 4, 5}, 10 + 4 * 33}, Earning{6, {0, 1}, 10 + 2 * 18},
                                         Earning{30, {0}, 10 + 10}));

// The moment at which the cast is broken off. OnTheHook needs no step of its own: the game is
// relaunched while the animals are still on the hook.
enum class Ending { OnTheHook, AfterBooking, WhileMinimised, BackAtTheTitle };

class QuitTest : public CastTest, public testing::WithParamInterface<Ending> {};
INSTANTIATE_TEST_SUITE_P(, QuitTest,
                         testing::Values(Ending::OnTheHook, Ending::AfterBooking, Ending::WhileMinimised,
                                         Ending::BackAtTheTitle));

TEST_P(QuitTest, AQuitInMidCastKeepsTheNewAnimalItsTankAndTheNextStage) {
    constexpr int lastOfStage8 = 50;
    startFishing(SaveKind::Middle, [](MyData& save) {
        forget(save, lastOfStage8);
        // Finding the last animal of stage 8 has to move stage 9 from LOCKED to UNRELEASED, even
        // though the cast is not finished.
        save.fishingStageStat[9] = static_cast<int>(Pro::FSTAGE_STAT::LOCKED);
    });
    enterStage(8);
    field().fishes[0]->SetType(lastOfStage8, true);
    field().fishes[1]->SetType(lastOfStage8, true);
    castFor({0, 1});
    if (GetParam() == Ending::AfterBooking) {
        waitUntilBooked();
    } else if (GetParam() == Ending::WhileMinimised) {
        host().engine().notifyPause(true);
    } else if (GetParam() == Ending::BackAtTheTitle) {
        away(20 * 60);
        ASSERT_TRUE(waitForScene("Title"));
    }

    relaunch();
    wait(1);
    // Two of the same animal were hooked, so the stock is 2, while the list of new finds names it
    // once.
    EXPECT_EQ(status().getCharStock(lastOfStage8), 2);
    EXPECT_EQ(status().GetFishSetTank(lastOfStage8), Pro::Instance().GetDefaultFishSetTankID(lastOfStage8));
    EXPECT_EQ(status().record().newGetList, std::vector{lastOfStage8});
    EXPECT_EQ(status().GetFishingStageStat(9), Pro::FSTAGE_STAT::UNRELEASED);
}

TEST_F(CastTest, ACastThatGoesOnAfterAnAbsenceIsBookedOnce) {
    startFishing(SaveKind::Middle, [](MyData& save) { save.fishingLevel = 21; });
    enterStage(5);
    const int before = experience();
    const int animal = field().fishes[0]->GetFishType();
    const int stock = status().getCharStock(animal);
    castFor({0});
    away(5);
    // The second bite comes after the absence, so the end of the cast must add just this one:
    // stock grows by 2, and experience by 10 + 2 * 33 = 76, with the 10 for the cast given once.
    field().SetHit(1, animal);
    finishCast();
    EXPECT_EQ(status().getCharStock(animal), stock + 2);
    EXPECT_EQ(experience() - before, 10 + 2 * 33);
    EXPECT_EQ(Pro::Instance().FishingPlayCount, 1);
}

TEST_F(CastTest, FinishingSavesTheVisit) {
    startFishing(SaveKind::Middle);
    enterStage(8);
    const int animal = field().fishes[0]->GetFishType();
    castFor({0});
    finishCast();
    tapOn("BackButton");
    crash();
    launch();
    wait(1);
    EXPECT_EQ(status().getCharStock(animal), 6);
}

TEST_F(CastTest, TheBootWaitsForAFullCollectionAndAnUnfoundFind) {
    startFishing(SaveKind::Middle, [](MyData& save) { forget(save, 13); });
    // Of these three stages only the first meets both conditions in this save.
    for (const auto& [stageNo, isThere] : {std::pair{1, true}, {2, false}, {3, false}}) {
        enterStage(stageNo);
        EXPECT_EQ(field().boots->node().isVisible(), isThere) << stageNo;
        tapOn("BackButton");
        wait(1.2);
    }
}

TEST_F(CastTest, TheBootRisesAStepACastAndTwoWithTheGoldenRodUntilItIsFound) {
    startFishing(SaveKind::Middle, [](MyData& save) { save.spRodCnt = 9; });
    enterStage(1);
    cast();
    finishCast();
    EXPECT_EQ(status().GetObjePos(1), 1);
    EXPECT_EQ(field().boots->node().y(), -380.0f);

    tapOn("RodSel_RButton");
    wait(1);
    // The golden rod is now chosen, so the boot goes from 1 to 3 and then to 5. The cast after
    // that finds it.
    for (const int position : {3, 5}) {
        cast();
        finishCast();
        EXPECT_EQ(status().GetObjePos(1), position);
    }

    cast();
    waitUntilBooked();
    EXPECT_EQ(field().boots->node().y(), 1000.0f);
    wait(20);
    EXPECT_EQ(fishing().Stat(), Stat::APPLY_EXP) << "the cast waits for the find's pop";
    finishCast();
    EXPECT_EQ(status().GetObjeAvail(1), 1);
    EXPECT_FALSE(field().boots->node().isShown());
}

TEST_F(CastTest, TheBusCannotBeCalledUntilItIsBack) {
    // The time is in milliseconds, so half a minute remains. After the bus has been used, the wait
    // is close to thirty minutes.
    startFishing(SaveKind::Middle, [](MyData& save) { save.busCoolTime = 30'000; });
    EXPECT_TRUE(shows("00:2"));
    EXPECT_FALSE(canTap("BusButton"));
    wait(30);
    EXPECT_TRUE(canTap("BusButton"));
    EXPECT_TRUE(fishing().BusAMark->isVisible());

    tapOn("BusButton");
    wait(1);
    tapOn("ADButton");
    wait(8);
    tapWhenReady("BusPop/PopItems/CloseButton");
    wait(1);
    EXPECT_TRUE(shows("29:5"));
    EXPECT_FALSE(canTap("BusButton"));
}

TEST_F(CastTest, SimulatedFishingBooksFiveCasts) {
    startFishing(SaveKind::PastOpening);
    fishing().TestFishing(1);
    // The simulation has to leave the same traces as real play: counters, catch, level and new
    // finds.
    EXPECT_EQ(status().GetFishingStagePlayCnt(1), 5);
    EXPECT_GE(Pro::Instance().FishingFishCount, 10);
    EXPECT_GT(status().FishingLevel(), 1);
    EXPECT_TRUE(status().IsNewGet(2));
}

} // namespace
} // namespace kelp
