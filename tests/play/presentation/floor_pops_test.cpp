/*
 * Drives the windows that open over the floor, mostly by tapping, and judges them by what is then
 * shown, played, opened or shared. Each test starts from a prepared save, and a lambda given to
 * startOnFloor can change its fields first. use() lets an animation finish after the tap, so a
 * test that needs the moment during the animation calls tapOn instead. Tests of windows that may
 * come only once end in expectNotAgain, which restarts the game on the data they left.
 */
#include "presentation_test.h"

#include "engine/text/text.h"
#include "main_tank/show/sign.h"
#include "presentation/completion_pop.h"
#include "presentation/review_pop.h"
#include "presentation/settings_pop.h"
#include "presentation/share_pops.h"
#include "presentation/unit_tutorial_pop.h"

namespace kelp {
namespace {

class FloorPops : public PresentationTest {
protected:
    // The restart drops whatever was held only in memory, so a window stays away only if the save
    // remembers it. The three seconds give a window that opens by itself time to do so; without
    // them the check could pass too early.
    template <class Pop>
    void expectNotAgain() {
        relaunch();
        enterFloor();
        wait(3);
        EXPECT_FALSE(the<Pop>().isOpen());
    }
};

TEST_F(FloorPops, TheSoundSwitchAndTheTuneOutlastARestart) {
    startOnFloor(SaveKind::Middle);
    use("SettingButton");
    // The choice wraps round: one step right of BGM_2 is BGM_0. The loop has to end on BGM_1,
    // which the check after the restart expects.
    for (const auto& [button, name, clip] : {std::tuple{"BGMLeftButton", "Fun", "BGM_2"},
                                             {"BGMRightButton", "Light", "BGM_0"},
                                             {"BGMRightButton", "Calm", "BGM_1"}}) {
        use(button);
        EXPECT_EQ(the<SettingPop>().BGMNameText->text(), name);
        EXPECT_EQ(music(), clip);
    }
    EXPECT_FALSE(audio().music().isMuted());
    use("MuteButton");
    EXPECT_TRUE(audio().music().isMuted());

    relaunch();
    wait(4);
    // music() names a clip only while it is playing, so muting has to leave the tune running.
    EXPECT_EQ(music(), "BGM_1");
    EXPECT_TRUE(audio().music().isMuted());
    enterFloor();
    use("SettingButton");
    EXPECT_TRUE(the<SettingPop>().MuteCheck->isShown());
    use("MuteButton");
    EXPECT_FALSE(audio().music().isMuted());
}

TEST_F(FloorPops, TheSettingsLeadToHelpAndSharing) {
    startOnFloor(SaveKind::PastOpening);
    use("SettingButton");
    use("HowToButton");
    EXPECT_TRUE(shows("Go fishing"));
    // Several windows have a button of this name, so the path says which window is meant.
    use("HowToPop/PopItems/CloseButton");
    use("UnitButton");
    use("ManualItem/CloseButton");
    EXPECT_EQ(status().UnitTutFlg(), 1);
    use("ReviewButton");
    // Comparing the whole list also catches a page opened twice or by one of the earlier buttons.
    EXPECT_EQ(opened.list, std::vector<std::string>{"https://kelpwick.example/store"});
    use("SettingPop/PopItems/ShareButton");
    use("SettingSharePop/PopItems/ShareButton");
    expectShared("I'm playing now!\r#kelpwick", 800, 520);
}

TEST_F(FloorPops, RateAndFollowSayWhereThePageIsWhenNothingCanOpenIt) {
    startOnFloor(SaveKind::PastOpening);
    opened.failsToOpen = true;
    use("SettingButton");
    for (const auto& [button, address] : {std::pair{"ReviewButton", "https://kelpwick.example/store"},
                                          {"LineButton", ""},
                                          {"AddButton", "https://kelpwick.example/social"}}) {
        use(button);
        // The first character decides: a row with an empty address expects no notice at all.
        EXPECT_EQ(shows("The page could not be opened. It is at"), *address != 0) << button;
        if (*address)
            EXPECT_TRUE(shows(address)) << button;
        // The notice has to be gone before the next tap, or its text would still count for the
        // next row.
        wait(5);
    }
}

TEST_F(FloorPops, APhotoHidesTheControlsUntilItsPopCloses) {
    startOnFloor(SaveKind::Middle);
    const stage1& floor = the<stage1>();
    // Adds up three bools: 0 means all are hidden, 3 that all are back, and 1 or 2 that they
    // disagree.
    const auto visibleControls = [&] {
        return floor.UpperUI->isVisible() + floor.LowerUI->isVisible() + floor.showItem->ShowSign->isVisible();
    };
    // The two names differ only in the case of the first letter: shareButton is on the floor and
    // opens the pop, ShareButton is inside it.
    use("shareButton");
    EXPECT_EQ(visibleControls(), 0);
    use("ShareButton");
    expectShared("Playing now!\r#Kelpwick", 640, 1120);
    use("CloseButton");
    EXPECT_EQ(visibleControls(), 3);
}

TEST_F(FloorPops, TheFirstMillionExplainsTheUnitsOnce) {
    startOnFloor(SaveKind::PastOpening);
    EXPECT_FALSE(the<UnitTutorialPop>().isOpen());
    // The window was closed just before, so it is the change of money on a running floor that has
    // to open it.
    status().setMoney(1'000'000);
    wait(1);
    use("CloseButton2");
    EXPECT_FALSE(the<UnitTutorialPop>().isOpen());
    expectNotAgain<UnitTutorialPop>();
}

TEST_F(FloorPops, AGoodRatingOffersTheStorePageOnce) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { save.reviewFlg = 0; });
    use("Pop1_GoodButton");
    // The good rating alone must not open the page; only the OK button on the next step does.
    EXPECT_TRUE(opened.list.empty());
    use("Pop2_OKButton");
    EXPECT_EQ(opened.list.size(), 1u);
    use("Pop3_CloseButton");
    expectNotAgain<ReviewPop>();
}

TEST_F(FloorPops, TheReviewStillClosesAfterItsCloseWasTappedDuringTheOpening) {
    startOnFloor(SaveKind::Middle);
    auto& review = the<ReviewPop>();
    review.ShowWindow();
    tapOn("Pop1_BadButton");
    tapOn("Pop3_CloseButton");
    // Shows that both taps fell within the opening animation. Had it ended already, the test would
    // prove nothing.
    ASSERT_TRUE(review.isPopAnimationNow);
    wait(1);
    ASSERT_TRUE(review.isOpen());
    use("Pop3_CloseButton");
    EXPECT_FALSE(review.isOpen());
    EXPECT_TRUE(opened.list.empty());
}

TEST_F(FloorPops, TheCompletionMessageIsTypedSharedAndClosedOnce) {
    startOnFloor(SaveKind::Complete, [](MyData& save) { save.compFlg = 0; });
    ASSERT_TRUE(waitForText("popularity. Thank you for your efforts."));
    EXPECT_EQ(music(), "");
    ASSERT_TRUE(waitForText("Kelpwick!"));
    use("UIs/CloseButton");
    wait(1);
    ASSERT_TRUE(the<CompPop>().isOpen());

    use("UIs/ShareButton");
    EXPECT_FALSE(the<CompPop>().UIs->isShown());
    // UIs is hidden by now, so the bare names mean the share pop's own buttons.
    use("ShareButton");
    expectShared("I caught everything!\r#Kelpwick", 640, 1120);
    use("CloseButton");
    use("UIs/CloseButton");
    EXPECT_FALSE(the<CompPop>().isOpen());
    EXPECT_EQ(music(), "BGM_0");
    expectNotAgain<CompPop>();
}

TEST_F(FloorPops, TheCompletionIgnoresShareWhileItsSharePopIsShown) {
    startOnFloor(SaveKind::Complete, [](MyData& save) { save.compFlg = 0; });
    const CompPop& pop = the<CompPop>();
    ASSERT_TRUE(waitUntil([&] { return pop.isOpen() && !pop.isPopAnimationNow; }));
    use("UIs/ShareButton");
    // A capture during the fade would hide the buttons with no pop left to bring them back.
    pop.sharePop->BG->hide();
    // The two taps follow without a pause, so that the second comes while the share pop is still
    // closing. use() would wait past that moment.
    tapOn("CloseButton");
    tapOn("UIs/ShareButton");
    wait(1);
    EXPECT_TRUE(canTap("UIs/CloseButton"));
}

TEST_F(FloorPops, ASecondCompletionHasItsOwnWords) {
    startOnFloor(SaveKind::Complete, [](MyData& save) { save.compFlg = 1; });
    EXPECT_TRUE(waitForText("it's the best in the world."));
}

} // namespace
} // namespace kelp
