/*
 * Plays the goals pop from progress to payout. Progress or steps are written straight into the
 * save status, the pop is opened from its button, and rewards are collected from the first row
 * while tickets, rods and the row count are compared with what they were before. A collected goal
 * leaves that first row to the next one, so the order of the calls decides which goal is paid.
 */
#include "management/achievements.h"

#include "frame/recycled_list.h"
#include "play/management/management_test.h"

namespace kelp {
namespace {

using enum GameConstants::ACHIEVEMENT_TYPE;

class Achievements : public ManagementTest {
protected:
    AchievementPop& pop() const { return the<AchievementPop>(); }
    bool isMarked() const { return pop().AchButton_AMark->isShown(); }

    // The second tap comes before the reward pop has opened.
    void collectFirstRow() {
        // The point is read before the taps so that both land on the same spot. A reward paid for
        // each tap would show up in the totals that the tests compare.
        const Vec2 button = pointOf("Goals/Content/0/Reward/ClearedItem/GetButton");
        tap(button);
        tap(button);
        wait(0.5);
        tapAndSettle("AchievementGetPop/PopItems/CloseButton");
    }
};

TEST_F(Achievements, DailyGoalsPayOnceAndReturnTheNextDay) {
    start(SaveKind::PastOpening);
    const auto tickets = status().chicket();
    const int rods = status().GetSpRodCnt();
    EXPECT_FALSE(isMarked());
    // 16 passes the fishing target of 14, and the row shows the surplus uncapped as 16/14.
    for (const auto type : {DAILY_BUS_REWARD, DAILY_MINI_GACHA, DAILY_SHOW, DAILY_FISHING})
        status().AddAchievementValue(16, type);
    EXPECT_TRUE(isMarked());

    tapAndSettle("AchievementButton");
    EXPECT_EQ(pop().iScroll->Range, 11);
    EXPECT_TRUE(shows("16/14"));
    // Written as every other amount in the game is, and collected with the capsule machine's word.
    EXPECT_TRUE(shows("Go fishing: ×14"));
    EXPECT_TRUE(shows("GET!"));
    for (int goal = 0; goal < 4; ++goal)
        collectFirstRow();
    EXPECT_TRUE(shows("4/4"));
    EXPECT_TRUE(isMarked());
    // The four goals collected above complete a fifth, which reads 4/4 and keeps the mark lit
    // until it is collected too. Five rows gone from 11 leave 6.
    collectFirstRow();
    EXPECT_EQ(status().chicket(), tickets + 2);
    EXPECT_EQ(status().GetSpRodCnt(), rods + 2);
    EXPECT_EQ(pop().iScroll->Range, 6);
    EXPECT_FALSE(isMarked());

    relaunch(24 * 3600);
    enterFloor();
    EXPECT_FALSE(pop().IsClearExist());
    EXPECT_EQ(pop().iScroll->Range, 11);
}

TEST_F(Achievements, ATotalGoalClimbsToItsLastStepAndLeaves) {
    start(SaveKind::PastOpening);
    // With the daily goals already at step 1, the total goal is the one that collectFirstRow finds
    // in row 0.
    for (const auto type : {DAILY_BUS_REWARD, DAILY_MINI_GACHA, DAILY_SHOW, DAILY_FISHING, DAILY_ALL})
        status().SetAchievementStep(true, type, 1);
    const int lastTarget = Pro::Instance().GetAchievementValue_Total(BUS_REWARD, 20);
    // From step 18 two collections remain. The value already equals the last target, so the second
    // is ready as soon as the first is paid.
    status().SetAchievementStep(false, BUS_REWARD, 18);
    status().SetAchievementValue(false, lastTarget, BUS_REWARD);
    const auto tickets = status().chicket();

    tapAndSettle("AchievementButton");
    collectFirstRow();
    EXPECT_TRUE(shows(fmt::format("{0}/{0}", lastTarget)));
    collectFirstRow();
    EXPECT_FALSE(shows("Day Tour"));
    EXPECT_EQ(status().chicket(), tickets + 6);
    // Collecting a total goal must not count towards the daily goal for completing the others.
    EXPECT_EQ(status().GetAchievementValue(true, DAILY_ALL), 0);
}

} // namespace
} // namespace kelp
