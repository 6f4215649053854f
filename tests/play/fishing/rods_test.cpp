/*
 * Checks how rods are spent, delivered and offered for a video, both at the stage selection and at
 * sea. Regular rods come back five at a time when the cool time in status() runs out, while golden
 * rods are counted apart. The tests set the counts in the save and move the cool time by hand,
 * then compare the numbers with what the shelf, the panel and the cast button show.
 */
#include "fishing/rod_pops.h"
#include "support/fishing_test.h"

#include <algorithm>

namespace kelp {
namespace {

class RodsTest : public FishingTest {
protected:
    // No rods of either kind, and ten minutes in milliseconds until the next delivery.
    void startWithoutRods() {
        startFishing(SaveKind::Middle, [](MyData& save) {
            save.rodCnt = save.spRodCnt = 0;
            save.rodCoolTime = 600'000;
        });
    }

    // Presses the empty cast button and watches the video that it offers.
    void takeTheOffer(std::string_view thanks) {
        // With no rod of the selected kind the cast button opens the offer instead of casting. The
        // kind selected at this moment decides what the video pays.
        tapOn("PlayUI_MainButton");
        wait(0.5);
        tapOn("ADButton");
        ASSERT_TRUE(waitForText(thanks));
        tapWhenReady("CloseButton");
        wait(0.6);
    }

    int rodsOnShelf() const {
        // An icon in the middle of a fade does not count, so callers wait for the shelf to settle
        // first.
        const auto isThere = [](const Handle<Node>& icon) { return icon->isVisible() && icon->alpha() == 1.0f; };
        return static_cast<int>(std::ranges::count_if(fishing().RodCntrList, isThere));
    }
};

TEST_F(RodsTest, OnlyTheLastRegularRodStartsTheWaitAndTheArrowsCannotChangeACast) {
    startFishing(SaveKind::Middle, [](MyData& save) { save.rodCnt = save.spRodCnt = 1; });
    enterStage(3);
    tapOn("RodSel_RButton");
    cast();
    finishCast();
    EXPECT_EQ(status().GetSpRodCnt(), 0);
    // The golden rod is gone, but a regular one is left, so no wait has begun.
    EXPECT_EQ(status().RodCoolTime(), 0);
    EXPECT_TRUE(shows("None left"));

    // A cast that is too short to count leaves the selector fading.
    tapOn("RodSel_LButton");
    tapOn("PlayUI_MainButton");
    // This tap falls into the fade and must change nothing. The regular rod that the next cast
    // spends shows that the selection held.
    tapOn("RodSel_LButton");
    wait(1);
    cast();
    EXPECT_EQ(status().GetSpRodCnt(), 0);
    EXPECT_EQ(status().GetRodCnt(), 0);
    // The wait has only just begun. The margin of two seconds covers the time that passed during
    // the cast.
    EXPECT_GT(status().RodCoolTime(), Pro::ROD_COOL_TIME_MSEC - 2000);
}

TEST_F(RodsTest, TapsHurryTheTruckAlong) {
    startWithoutRods();
    EXPECT_EQ(rodsOnShelf(), 0);
    tapOn("KaihukuButton");
    wait(0.6);
    const std::int64_t before = status().RodCoolTime();
    for (int taps = 0; taps < 20; ++taps)
        tapOn("DeliDisplay");
    // Roughly three seconds for each of the 20 taps, plus the time that ran by itself meanwhile.
    EXPECT_NEAR(before - status().RodCoolTime(), 61'500, 1500);

    // Less than one tap takes off, so the next tap alone completes the delivery.
    status().SetRodCoolTime(2000);
    tapOn("DeliDisplay");
    wait(3);
    EXPECT_EQ(status().GetRodCnt(), 5);
    EXPECT_EQ(rodsOnShelf(), 5);
    EXPECT_EQ(status().RodRecoverCnt(), 0);
    // Taps the place and not the button by name, because with a full shelf nothing there should
    // answer.
    tap(fishing().KaihukuButton->worldPosition());
    EXPECT_FALSE(fishing().rodRecoverPop->isOpen());
}

TEST_F(RodsTest, ADeliveryDuringThePanelsOpeningStillClosesIt) {
    startWithoutRods();
    ASSERT_TRUE(waitForText("09:45"));
    wait(0.2);
    tapOn("KaihukuButton");
    status().SetRodCoolTime(0);
    ASSERT_TRUE(waitUntil([] { return status().GetRodCnt() == 5; }));
    // The case is met only if the rods arrive while the panel is still sliding in, so the test
    // stops here if it was too late.
    ASSERT_LT(fishing().rodRecoverPop->PopItems->y(), 0.0f);
    wait(1.1);
    EXPECT_FALSE(fishing().rodRecoverPop->isOpen());
}

TEST_F(RodsTest, ThePanelsVideoSendsTheExpress) {
    startWithoutRods();
    tapOn("KaihukuButton");
    wait(0.6);
    tapOn("ADButton");
    ASSERT_TRUE(waitUntil([] { return status().GetRodCnt() == 5; }));
    EXPECT_EQ(status().RodCoolTime(), 0);
    EXPECT_EQ(status().RodRecoverCnt(), 1);
    // The count rises at once, but the icons on the shelf take longer to appear.
    wait(3);
    EXPECT_EQ(rodsOnShelf(), 5);
}

TEST_F(RodsTest, AnEmptyCastButtonOffersEachKindForAVideo) {
    startWithoutRods();
    enterStage(1);
    for (const char* thanks : {"Your new rods have arrived!", "You got 2 Golden Rods!"}) {
        takeTheOffer(thanks);
        EXPECT_TRUE(fishing().MainButton_Def->isVisible());
        // Selects the golden rods for the second round. The first video filled the regular ones
        // alone.
        tapOn("RodSel_RButton");
    }
    EXPECT_EQ(status().GetRodCnt(), 5);
    EXPECT_EQ(status().GetSpRodCnt(), 2);

    tapOn("BackButton");
    wait(1.2);
    EXPECT_EQ(rodsOnShelf(), 5);
    EXPECT_TRUE(shows("×2"));
}

// The sign invites a cast, so it goes while the button offers rods instead.
TEST_F(RodsTest, TheCastSignShowsOnlyWhileTheButtonCanCast) {
    startFishing(SaveKind::Middle, [](MyData& save) {
        save.rodCnt = 0;
        save.spRodCnt = 1;
        save.rodCoolTime = 600'000;
    });
    enterStage(1);
    EXPECT_FALSE(shows("Hold to cast!"));
    tapOn("RodSel_RButton");
    EXPECT_TRUE(shows("Hold to cast!"));
    cast();
    finishCast();
    EXPECT_TRUE(shows("Get rods"));
    EXPECT_FALSE(shows("Hold to cast!"));

    takeTheOffer("You got 2 Golden Rods!");
    EXPECT_TRUE(shows("Hold to cast!"));
    tapOn("RodSel_LButton");
    EXPECT_FALSE(shows("Hold to cast!"));
    // The delivery comes while the empty regular kind is selected, so the sign must return without
    // any tap.
    status().SetRodCoolTime(0);
    wait(1);
    EXPECT_TRUE(shows("Hold to cast!"));
}

TEST_F(RodsTest, TheWaitCanEndAtSeaAndTakesTheOfferAway) {
    startWithoutRods();
    enterStage(1);
    tapOn("PlayUI_MainButton");
    // The wait runs out behind the open offer. The window has to close by itself, and the cast
    // then spends one of the five new rods.
    status().SetRodCoolTime(3000);
    wait(5);
    EXPECT_FALSE(fishing().adRecoverPop->isOpen());
    cast();
    EXPECT_EQ(status().GetRodCnt(), 4);
}

} // namespace
} // namespace kelp
