/*
 * Covers the two rewards that are paid for watching a video, the chest's and the bus's. The tests
 * start from the same save, note the balance, go through the window's buttons and compare what was
 * paid, then check that the offer is withdrawn for a while.
 */
#include "data/pro.h"
#include "engine/text/text.h"
#include "floor/bus_pop.h"
#include "floor/present_box.h"
#include "support/floor_test.h"

namespace kelp {
namespace {

class VideoRewards : public FloorTest {
protected:
    void SetUp() override { startOnFloor(SaveKind::Middle); }

    void openChest() {
        // The chest has to reach its resting height before it is tapped, also when it returns
        // after a cool time.
        ASSERT_TRUE(waitUntil([&] { return the<PresentBox>().node().y() == 60.0f; }));
        tapOn("PresentBox");
        wait(1);
    }
    void use(std::string_view button) {
        tapOn(button);
        wait(1);
    }
};

TEST_F(VideoRewards, TheChestPaysOnceAndReturnsAfterHalfAnHour) {
    const int before = status().smoney();
    openChest();
    tapOn("ADButton");
    ASSERT_TRUE(waitForText("You got some treasure!"));
    EXPECT_EQ(status().smoney(), before + status().GetBonusSmoneyValue());
    EXPECT_FALSE(canTap("ADButton"));
    use("CloseButton");
    // The chest may still be on the screen just after the window closes, but tapping it must not
    // open a second offer.
    tapOn("PresentBox");
    EXPECT_FALSE(the<PresentPop>().isOpen());
    wait(10);
    EXPECT_FALSE(the<PresentBox>().node().isShown());
    EXPECT_NEAR(static_cast<double>(status().PresentBoxCoolTime()), Pro::PRESENT_INTERVAL, 20'000);

    status().SetPresentBoxCoolTime(0);
    wait(4);
    openChest();
    EXPECT_TRUE(shows("Watch an ad to open this chest?"));
}

TEST_F(VideoRewards, ARefusedChestStaysAndItsVideoButtonIsDeafDuringTheFade) {
    const int before = status().smoney();
    openChest();
    tapOn("CloseButton");
    // Tapped right after closing, while the window is still fading out. The unchanged balance
    // below shows that no video was paid for.
    tapOn("ADButton");
    wait(10);
    EXPECT_EQ(status().smoney(), before);
    // Refusing costs a short cool time, far below PRESENT_INTERVAL.
    EXPECT_NEAR(static_cast<double>(status().PresentBoxCoolTime()), 20'000, 2'000);
    openChest();
    EXPECT_TRUE(the<PresentPop>().isOpen());
}

TEST_F(VideoRewards, TheBusPaysAndTheHudCountsItUp) {
    const double before = status().money();
    const double income = status()._PERSEC_MONEY;
    constexpr auto rides = Pro::ACHIEVEMENT_TYPE::BUS_REWARD;
    const auto ridesBefore = status().GetAchievementValue(false, rides);
    use("BusButton");
    tapOn("ADButton");
    ASSERT_TRUE(waitUntil([&] { return the<BusPop>().IsAd(); }));
    // Dividing by the income per second turns the payment into seconds: 5040 are 84 minutes. The
    // margin takes in what the tanks earn meanwhile.
    EXPECT_NEAR((status().money() - before) / income, 5040, 15);
    EXPECT_EQ(status().GetAchievementValue(false, rides), ridesBefore + 1);

    const Text& hud = *the<stage1>().MainMoneyDisplay_MoneyText;
    const std::string held = hud.text();
    tapWhenReady("CloseButton");
    wait(3);
    EXPECT_NE(hud.text(), held);
    EXPECT_FALSE(canTap("BusButton"));
}

TEST_F(VideoRewards, TheBusCallsAtTheFishingGroundsToo) {
    tapOn("FishingButton");
    waitUntilSettled();
    const double before = status().money();
    use("BusButton");
    tapOn("ADButton");
    ASSERT_TRUE(waitUntil([&] { return the<BusPop>().IsAd(); }));
    // At least, not exactly, since ordinary income goes on during the video.
    EXPECT_GE(status().money(), before + status().GetRewardMoneyValue());
    tapWhenReady("CloseButton");
    wait(1);
    // Fits 29:50 to 29:59, a countdown from half an hour that has just begun.
    EXPECT_TRUE(shows("29:5"));
}

} // namespace
} // namespace kelp
