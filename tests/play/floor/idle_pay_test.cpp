/*
 * Checks the pay for time spent away from the floor: when it is silent, when it opens the window,
 * what a video adds and how the money display catches up. An absence becomes an amount that stays
 * with the window until it is collected, and only then reaches status(). Amounts are compared in
 * seconds of income, so the tests hold whatever the save earns.
 */
#include "engine/text/text.h"
#include "floor/coin_flight.h"
#include "floor/hud.h"
#include "floor/idle_pop.h"
#include "frame/util.h"
#include "support/floor_test.h"

namespace kelp {
namespace {

// Money is measured in seconds of income. The floor goes on earning while a test runs, hence the slack.
class IdlePay : public FloorTest {
protected:
    // In seconds of income, not in money.
    static constexpr double slack = 30;

    void SetUp() override {
        // Starts with no money, so whatever is held later was earned during the test.
        startOnFloor(SaveKind::Middle, [](MyData& save) { save.money = 0; });
    }

    // At an income of 50 a second, for example, 15,000 held would read as 300 seconds.
    static double secondsEarned() { return status().money() / status()._PERSEC_MONEY; }
    HouchiPop& pop() const { return the<HouchiPop>(); }

    void stayAway(double seconds) {
        away(seconds);
        wait(1);
    }
    void collect() {
        tapWhenReady("HouchiPop/PopItems/Body/CloseButton");
        wait(3);
        EXPECT_FALSE(pop().isOpen());
    }
    void watchVideo() {
        tapWhenReady("NormalItems/AdButton");
        ASSERT_TRUE(waitForText("×2"));
    }
};

TEST_F(IdlePay, UnderFiveMinutesIsPaidSilentlyAndFiveOpenThePop) {
    stayAway(299);
    EXPECT_FALSE(pop().isOpen());
    EXPECT_NEAR(secondsEarned(), 299, slack);

    stayAway(300);
    EXPECT_TRUE(shows("5/120m"));
    EXPECT_FLOAT_EQ(pop().Guage_MovableItem->x(), -385.25f);
    // The amount for the second absence is not paid yet. Collecting it makes 299 + 300 = 599.
    EXPECT_NEAR(secondsEarned(), 299, slack);
    collect();
    EXPECT_NEAR(secondsEarned(), 599, slack);
}

TEST_F(IdlePay, PaysOnceForTwoTapsAndSavesAtOnce) {
    stayAway(600);
    // The point is taken beforehand, since after the first tap the button may no longer be found
    // by name.
    const Vec2 button = pointOf("HouchiPop/PopItems/Body/CloseButton");
    tap(button);
    tap(button);
    EXPECT_NEAR(secondsEarned(), 600, slack);

    // Comes straight after the taps, so the payment must already be on disk, and the window must
    // not offer it again.
    crash();
    launch();
    enterFloor();
    EXPECT_FALSE(pop().isOpen());
    EXPECT_NEAR(secondsEarned(), 600, slack);
}

TEST_F(IdlePay, TheVideoDoublesOnceAndAFailedOneNotAtAll) {
    stayAway(600);
    adMode = AdMode::Fail;
    tapOn("NormalItems/AdButton");
    wait(5);
    tapOn("ADFailPop/PopItems/CloseButton");
    EXPECT_FALSE(shows("×2"));

    adMode = AdMode::Normal;
    // The offer has to survive the failed video. Once it has paid, the button is gone, so it
    // cannot double again.
    watchVideo();
    wait(1);
    EXPECT_FALSE(canTap("NormalItems/AdButton"));
    const double before = secondsEarned();
    collect();
    // Measured as a difference, because the floor kept earning while the videos played. The
    // absence of 600 seconds pays twice.
    EXPECT_NEAR(secondsEarned() - before, 1200, slack);
}

TEST_F(IdlePay, AbsencesAddUpWhileThePopIsOpen) {
    stayAway(600);
    // Too short to open the window by itself, but with the window open it joins the sum: 600 + 120
    // + 480 = 1200 seconds, or 20 minutes.
    stayAway(120);
    stayAway(480);
    EXPECT_TRUE(shows("20/120m"));
    collect();
    EXPECT_NEAR(secondsEarned(), 1200, slack);
}

TEST_F(IdlePay, UnpaidTimeSurvivesAQuitAndTheTitleUpToTwoHours) {
    stayAway(600);
    relaunch();
    enterFloor();
    EXPECT_TRUE(waitForText("10/120m"));

    // Together with the 600 seconds still unpaid this makes 7600, which is cut to the limit of
    // 7200. Such a long absence also ends at the title.
    away(7000);
    ASSERT_TRUE(waitForScene("Title"));
    enterFloor();
    EXPECT_TRUE(waitForText("120/120m"));
    collect();
    EXPECT_NEAR(secondsEarned(), 7200, slack);
}

TEST_F(IdlePay, OnlyTheFirstPayoutAfterFishingIsSilent) {
    tapOn("FishingButton");
    ASSERT_TRUE(waitForScene("Fishing"));
    waitUntilSettled();
    stayAway(600);
    enterFloor();
    // Ten minutes would normally open the window. The return from fishing suppresses it once, and
    // the next absence opens it again.
    EXPECT_FALSE(pop().isOpen());
    EXPECT_NEAR(secondsEarned(), 600, slack);
    stayAway(600);
    EXPECT_TRUE(pop().isOpen());
}

TEST_F(IdlePay, TheHudWaitsForTheCoinsThenCountsUpEvenIfTheFlightIsCutShort) {
    const auto shown = [&] { return the<stage1>().MainMoneyDisplay_MoneyText->plainText(); };
    const auto held = [&] { return MyUtil::getMoneyFormatL5(status().money()); };
    stayAway(600);
    tapOn("HouchiPop/PopItems/Body/CloseButton");
    // Read after the tap: the money is already in status(), but the display has to hold its old
    // value until the coins arrive.
    const std::string before = shown();
    wait(0.8);
    EXPECT_EQ(shown(), before);
    wait(0.7);
    EXPECT_NE(shown(), before);
    // Neither the old amount nor the final one, so the display is caught in the middle of
    // counting.
    EXPECT_NE(shown(), held());
    EXPECT_TRUE(waitUntil([&] { return shown() == held() && !pop().CoinAnime->node().isShown(); }, 3));

    // Opening again hides the flight.
    stayAway(600);
    tapOn("HouchiPop/PopItems/Body/CloseButton");
    // Leaves while the coins are still flying. The display must reach the held amount all the
    // same, although the flight never finishes.
    stayAway(600);
    EXPECT_TRUE(pop().isOpen());
    EXPECT_TRUE(waitUntil([&] { return shown() == held(); }, 3));
}

TEST_F(IdlePay, HintsOnlyWhenDoublingWouldPayForTheNextStage) {
    const double cost = *nextStageCost();
    // Doubling 0.49 of the cost gives 0.98 and falls short, while 0.51 gives 1.02 and is enough.
    // At 1.0 the plain amount already pays, so there is nothing to hint at.
    for (const auto& [share, isHinted] : {std::pair{0.49, false}, {0.51, true}, {0.99, true}, {1.0, false}}) {
        pop().SetInfo(cost * share, 300);
        EXPECT_EQ(pop().AbleItem->isShown(), isHinted) << share;
    }
}

} // namespace
} // namespace kelp
