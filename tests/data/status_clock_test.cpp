/*
 * Checks how StatusManager turns passing time into money, cool-downs, pool seconds, coins and
 * daily resets. Time reaches it in two ways: step plays on in small increments, while goAway, a
 * relaunch or leaving the floor creates a gap that is measured afterwards. For the pool and the
 * cool-downs such a gap counts for at most 7200 seconds in either direction, so a clock set back
 * lengthens waits and shrinks the pool.
 */
#include "data/status_fixture.h"

namespace kelp {
namespace {

using Clock = StatusTest;

TEST_F(Clock, MoneyAndCoolDownsMoveOnceASecondOrRightAfterSpending) {
    StatusManager& status = launch(SaveKind::PastOpening);
    status.SetBusCoolTime(500);
    status.SetRodCoolTime(5000);
    // 59 steps stay just short of a second, so nothing is paid yet; the next two cross it.
    step(59);
    EXPECT_EQ(status.money(), 0);
    step(2);
    const double earned = status.money(); // 1000 a second, so also the milliseconds that passed
    EXPECT_NEAR(earned, 1010, 10);
    EXPECT_EQ(status.BusCoolTime(), 0);
    // Income and cool-downs use the same elapsed milliseconds, so at 1000 a second the rod's wait
    // drops by exactly the number earned. The bus had only 500 left and stops at 0.
    EXPECT_EQ(status.RodCoolTime(), 5000 - earned);

    // 30 steps after the last payment, about half a second is owed. Setting the money pays it on
    // the next step instead of at the full second.
    step(29);
    status.setMoney(0);
    step();
    EXPECT_NEAR(status.money(), 510, 11);
}

TEST_F(Clock, AShowMultipliesTheIncome) {
    StatusManager& status = launch(SaveKind::PastOpening);
    status.SetShow(true);
    status.curShowBonus = 35;
    status.setForwardTime(1000);
    // One second earns 1000 * 35 = 35,000, of which 34,000 is beyond the ordinary income.
    EXPECT_EQ(std::tuple(status.money(), status.showEffect, status.showEffectBase), std::tuple(35'000, 34'000, 19'000));
    status.SetShow(false);
    status.setForwardTime(1000);
    EXPECT_EQ(status.money(), 36'000);
}

TEST_F(Clock, TimeAwayCountsForAtMostTwoHoursEitherWay) {
    // The pool starts at 1000 seconds and stays within 0 to 7200: three hours away would give 1000
    // + 7200, but 7200 is kept. The show's wait falls from 8,000,000 to 800,000 in that case, and
    // with the clock a year back it stops at 10,800,000 instead of 15,200,000. Rods refill from
    // one hour on.
    const struct {
        std::chrono::milliseconds away;
        std::int64_t pool, coinSeconds, showCoolTime, busCoolTime;
        int rods;
    } cases[] = {
        {59min + 59s, 4599, 3599, 4'401'000, 0, 1},
        {1h, 4600, 3600, 4'400'000, 0, 5},
        {3h, 7200, 7200, 800'000, 0, 5},
        {-10min, 400, -600, 8'600'000, 600'000, 1},
        {-365 * 24h, 0, -7200, 10'800'000, 7'200'000, 1},
    };
    for (const auto& each : cases) {
        StatusManager& status = launch(SaveKind::PastOpening, [](MyData& save) {
            save.rodCnt = 1;
            save.houchi_pool_sec = 1000;
            save.showCoolTime = 8'000'000;
        });
        goAway(each.away);
        EXPECT_EQ(std::tuple(status.houchi_sec(), status.houchi_sec_s, status.showCoolTime(), status.BusCoolTime(),
                             status.GetRodCnt()),
                  std::tuple(each.pool, each.coinSeconds, each.showCoolTime, each.busCoolTime, each.rods));
        EXPECT_EQ(status.money(), 0) << "the floor pays the pool out";
    }
}

// Each start with the clock set back lengthens the cool-downs, which must still load at the next start.
TEST_F(Clock, AClockSetBackAgainAndAgainLeavesASaveThatLoads) {
    // A pointer, because every launch in the loop hands back the manager to use from then on.
    StatusManager* status = &launch(SaveKind::PastOpening, [](MyData& save) { save.rodCoolTime = 600'000; });
    // The first start adds two hours to 600,000; the second would reach 15,000,000 but stops at
    // 8,100,000. The last takes two hours off that, leaving 900,000.
    const struct {
        std::chrono::minutes shift;
        std::int64_t rodCoolTime;
    } starts[] = {
        {-3h, 7'800'000}, {-3h, 8'100'000}, {-3h, 8'100'000}, {5min, 7'800'000}, {-1h, 8'100'000}, {3h, 900'000},
    };
    for (const auto& [shift, rodCoolTime] : starts) {
        // Saving before the clock moves puts the whole shift between the save and the next launch.
        status->_save("test");
        now += shift;
        status = &launch();
        EXPECT_THAT(status->resetsAtLaunch.keys, testing::IsEmpty()) << shift.count();
        EXPECT_EQ(status->RodCoolTime(), rodCoolTime) << shift.count();
    }
    for (const auto& coolTime : StatusManager::COOL_TIMES)
        EXPECT_EQ(status->record().*coolTime.member, coolTime.fullLength) << "two hours short of the longest";
    EXPECT_EQ(log.count("cannot be read"), 0);
}

TEST_F(Clock, TimeBetweenLaunchesIsTimeAway) {
    writeSave(SaveKind::PastOpening);
    now += 10min + 59s;
    StatusManager& status = launch();
    EXPECT_EQ(status.houchi_sec(), 659);
    // One coin per whole minute: 659 seconds give 10, and the seconds are not left in houchi_sec_s
    // as well.
    EXPECT_EQ(status.GetHouchiSmoneyCnt(), 10);
    EXPECT_EQ(status.houchi_sec_s, 0);
}

TEST_F(Clock, ANewDateResetsCollectedDailyGoalsAndBringsALoginBonus) {
    // The date changes between 11 and 12 hours after the prepared save. The long gaps guard
    // against comparing only the day, or only the day and month.
    const std::pair<std::chrono::hours, bool> cases[] = {
        {11h, false}, {12h, true}, {31 * 24h, true}, {365 * 24h, true}};
    for (const auto& [away, isNewDay] : cases) {
        // The previous case moved the clock, so each one starts again from the same moment.
        now = preparedSaveTime;
        StatusManager& status = launch(SaveKind::PastOpening);
        status.AddAchievementValue(5, Achievement::DAILY_SHOW);
        status.SetAchievementStep(true, Achievement::DAILY_SHOW, 1);
        // This goal is never collected, so its progress must survive the new date, unlike the show
        // goal above.
        status.AddAchievementValue(2, Achievement::DAILY_FISHING);
        goAway(away);
        EXPECT_EQ(status.LogboFlg(), isNewDay);
        EXPECT_EQ(status.isDailyRefreshed, isNewDay);
        EXPECT_EQ(status.GetAchievementValue(true, Achievement::DAILY_SHOW), isNewDay ? 0 : 5);
        EXPECT_EQ(status.GetAchievementStep(true, Achievement::DAILY_SHOW), isNewDay ? 0 : 1);
        EXPECT_EQ(status.GetAchievementValue(true, Achievement::DAILY_FISHING), 2);
    }
}

TEST_F(Clock, MidnightIsNoticedInPlayAndByASave) {
    StatusManager& status = launch(SaveKind::PastOpening);
    now += 12h;
    step(61);
    EXPECT_EQ(status.LogboFlg(), 1);
    status.SetLogboFlg(0);
    now += 24h;
    // No step runs after this second midnight, so the save itself has to notice it and store the
    // flag.
    status._save("test");
    EXPECT_EQ(stored("logboFlg"), "PI 1");
}

TEST_F(Clock, HeartCoinsComeOnceAMinuteAndWhileTheFloorIsLeft) {
    StatusManager& status = launch(SaveKind::PastOpening);
    step(59 * 60);
    EXPECT_EQ(status.curSmoneyGetUnit, 0);
    step(62 * 60);
    EXPECT_EQ(status.curSmoneyGetUnit, 2) << "coins that nobody takes do not add up";

    now += 150s;
    status.SetIsSmoneyField(true);
    now += 1h;
    // Already on the floor, so the hour since the first call is not counted as time away.
    status.SetIsSmoneyField(true);
    EXPECT_EQ(status.houchi_sec_s, 150);

    status.SetIsSmoneyField(false);
    // The gap runs from leaving to returning; a year backwards is cut to -7200 and added to the
    // 150 already held, which may go negative.
    now -= 365 * 24h;
    status.SetIsSmoneyField(true);
    EXPECT_EQ(status.houchi_sec_s, 150 - 7200);
}

TEST_F(Clock, TheOlderGamesCoolDownsStillRun) {
    StatusManager& status = launch(SaveKind::PastOpening);
    status.SetGachaCoolTime(700'000);
    step();
    EXPECT_EQ(std::pair(status.GachaCoolTime(), status.getGachaStock()), std::pair(std::int64_t{600'000}, 0));
    status.decStockCoolTime(150'000);
    EXPECT_EQ(status.getGachaStock(), 3);
    EXPECT_EQ(status.useGachaStock(), 1);
    // Using stock puts 60,000 back on the 450,000 that remained.
    EXPECT_EQ(status.GachaCoolTime(), 510'000);

    status.onCompletedVideoReward(true);
    // The expected value starts from the stored view time, so its rounding affects both sides
    // alike.
    EXPECT_EQ(status.getCmCoolingSEC(), 1200 - (MyUtil::GetMsec() - status.getCMLastViewTime()) / 1000);
    EXPECT_NEAR(status.getCMLastViewTime(), MyUtil::GetMsec(), 4'096'000) << "a float's precision";
}

} // namespace
} // namespace kelp
