/*
 * Checks when adverts appear, what they pay and what they hold up, by running the game against a
 * local ad network. A test sets `adMode` to choose how that network answers, then moves time with
 * wait() or away() and looks at the ads, the scenes or the log. Rewarded videos report through
 * play(), which counts payments in `paid` and keeps the latest outcome in `result`. Many waits lie
 * just before or after a limit, so changing a duration in the game means working out the sums here
 * again.
 */
#include "support/frame_test.h"

#include "ads/ad_fail_pop.h"
#include "ads/reporting.h"
#include "ads/rewarded_video.h"
#include "data/pro.h"
#include "data/status_manager.h"
#include "frame/launchers.h"
#include "frame/my_loading.h"
#include "platform/local_ad_network.h"
#include "platform/preferences.h"

namespace kelp {
namespace {

class AdPolicy : public FrameTest {
protected:
    void play(RewardedVideo& video) {
        video.play("Bus", [this] { ++paid; }, [this](RewardedAdResult each) { result = each; });
    }
    static bool isBannerVisible() { return localAdNetwork().isVisible(AdFormat::Banner); }

    // Long enough at sea, and with enough caught, for an interstitial.
    void fishForAWhile() {
        // The launch comes first, since the wait has to count from it. 31 s is just over the 30 s
        // that the gate's test waits, and 3 casts with 2 catches is the smallest pair that opens
        // it there.
        launchInto("Fishing");
        wait(31);
        Pro::Instance().FishingPlayCount = 3;
        Pro::Instance().FishingFishCount = 2;
    }

    int paid = 0;
    // Empty until a video reports an outcome.
    std::optional<RewardedAdResult> result;
};

TEST_F(AdPolicy, OneVideoPaysItsOwnCallerOnce) {
    launchInto("Stage1");
    RewardedVideo first;
    RewardedVideo second;
    play(first);
    // Neither a second request from the same player nor one from another may pay while the first
    // video runs.
    play(first);
    play(second);
    EXPECT_FALSE(isBannerVisible());
    // The video pays about 5 s after its start: not by 4.9 s, but by 5.1 s.
    wait(4.9);
    EXPECT_EQ(paid, 0);
    wait(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(isBannerVisible());

    {
        // Its callbacks must not run once it is gone, so after 6 s, longer than a video, `paid` is
        // still 1.
        RewardedVideo destroyed;
        play(destroyed);
    }
    wait(6);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdPolicy, AVideoThatIsClosedFailsOrNeverComesPaysNothing) {
    struct Case {
        AdMode mode;
        std::function<void()> player;
        RewardedAdResult expected;
        bool showsNotice;
    };
    // The cases share one launch and run in order: the fourth moves to "Fishing", where the fifth
    // then plays and where the last check expects the game to be.
    const std::vector<Case> cases{
        {AdMode::Normal, [] { localAdNetwork().closeVideoEarly(); }, RewardedAdResult::Canceled, false},
        {AdMode::Fail, [] {}, RewardedAdResult::Failed, true},
        {AdMode::None, [&] { the<BaseVideoLoading>().Close(true); }, RewardedAdResult::Canceled, false},
        {AdMode::None, [] { scenes().toScene("Fishing"); }, RewardedAdResult::Canceled, false},
        {AdMode::None,
         [&] {
             // With the second before the player acts, this makes 28 s of waiting. The 1000 s away
             // do not count, so at 29 s there is still no result, and the 2 s that follow bring
             // the timeout.
             wait(27);
             away(1000);
             wait(1);
             EXPECT_FALSE(result);
         },
         RewardedAdResult::Timeout, true},
    };
    launchInto("Stage1");
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        RewardedVideo video;
        adMode = each.mode;
        // Otherwise the outcome of the case before could pass for this one's.
        result.reset();
        play(video);
        wait(1);
        each.player();
        wait(2);
        EXPECT_EQ(result, each.expected);
        // The notice may not exist at all, which counts as not shown.
        EXPECT_EQ(video.aDFailPop && video.aDFailPop->isOpen(), each.showsNotice);
        EXPECT_FALSE(ads().IsPlayingVideoAd());
    }
    // Never reset in the loop, so it covers all the cases.
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(scene(), "Fishing");
}

TEST_F(AdPolicy, TheGameIsSavedBeforeAVideo) {
    launchBare();
    StatusManager::Instance().setMoney(777);
    // The crash follows at once, so the money has to be stored by the time the video is asked for.
    ads().PlayRewardedAd("Bus");
    crash();
    launchBare();
    EXPECT_EQ(StatusManager::Instance().money(), 777);
}

TEST_F(AdPolicy, FailedLoadsBackOffAndALateVideoStillPlays) {
    adMode = AdMode::None;
    launchBare();
    const LogCapture log;
    // They are due 2, 6, 14, 30, 62, 126, 190 and 254 seconds after the first.
    wait(240);
    // Seven of those times, 2 to 190, fall within 240 s. The gaps double from 4 to 64 and then
    // stay there. The first load came before the log was captured.
    EXPECT_EQ(log.count("LoadRewardedAd()"), 7);

    RewardedVideo video;
    play(video);
    // The next load is due at 254 s, 14 s from here. With about 5 s of video it pays within the 25
    // s, before the request would time out.
    adMode = AdMode::Normal;
    wait(25);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads().IsShownVideoLoading());
}

TEST_F(AdPolicy, OnlyLeavingTheSeaAfterEnoughFishingOpensTheGate) {
    struct Case {
        const char* from;
        const char* to;
        int casts;
        int catches;
        bool opens;
    };
    launchBare();
    Pro& pro = Pro::Instance();
    pro.FishingPlayCount = pro.FishingFishCount = 9;
    // Nine casts and nine catches are plenty, so only the time can refuse this one.
    EXPECT_FALSE(MainEngine::Instance().callSceneChange("Fishing", "Stage1")) << "too soon after the launch";
    wait(30);
    for (const Case& each : {Case{"Fishing", "Stage1", 3, 2, true}, Case{"Fishing", "Fishing", 3, 2, true},
                             Case{"Fishing", "Title", 3, 2, false}, Case{"Stage1", "Fishing", 3, 2, false},
                             Case{"Fishing", "Stage1", 2, 2, false}, Case{"Fishing", "Stage1", 3, 1, false}}) {
        // Set for each row, because a row that opens the gate takes the casts back to 0.
        pro.FishingPlayCount = each.casts;
        pro.FishingFishCount = each.catches;
        EXPECT_EQ(MainEngine::Instance().callSceneChange(each.from, each.to), each.opens) << each.from << each.to;
        // A refusal keeps the casts, so they still count towards the next change.
        EXPECT_EQ(pro.FishingPlayCount, each.opens ? 0 : each.casts);
    }
}

TEST_F(AdPolicy, TheNextSceneStartsOnlyAfterTheVideoInterstitial) {
    fishForAWhile();
    scenes().toScene("Stage1");
    ASSERT_TRUE(waitUntil([] { return localAdNetwork().video().has_value(); }, 2));
    wait(4);
    // Four seconds into the video, the stage must still be waiting.
    EXPECT_FALSE(the<StageController>().IsStarted());
    ASSERT_TRUE(settlesIn("Stage1"));
    EXPECT_TRUE(the<StageController>().IsStarted());
    EXPECT_LT(ads().GetLastInterSec(), 1);
    EXPECT_EQ(scenes().getLastInterChangeCnt(), 0);
}

TEST_F(AdPolicy, ClosingTheStillInterstitialAsItFadesInNeverUncoversTheLoad) {
    fishForAWhile();
    // With no video to be had, the still interstitial takes its place.
    adMode = AdMode::None;
    scenes().toScene("Stage1");
    ASSERT_TRUE(waitForScene(SceneController::INTERSTITIAL_SCENE));
    // Only part of the way into the fade, so that closing it interrupts the movement.
    step(20);
    closeStillInterstitial();
    step();

    const Node& overlay = the<MyLoading>().node();
    // `alpha` is the value before each step. The overlay may stay as it is or grow more solid
    // until the new scene is there, so 0.4 followed by 0.38 fails.
    for (float alpha = overlay.alpha(); scene() != "Stage1"; alpha = overlay.alpha()) {
        step();
        ASSERT_TRUE(overlay.isShown());
        ASSERT_GE(overlay.alpha(), alpha);
    }
    ASSERT_TRUE(settlesIn("Stage1"));
    // One set-up shows that closing early did not load the stage twice.
    EXPECT_EQ(the<Stage>().setups, 1);
}

TEST_F(AdPolicy, AnInterstitialInTheSceneFallsBackToTheStillOneButARefusedOneIsForgotten) {
    launchInto("Stage1");
    adMode = AdMode::Fail;
    scenes().ShowInterNow("Show");
    EXPECT_FALSE(ads().IsPlayingInterstitial());
    wait(31);

    host().setInBackground(true);
    scenes().ShowInterNow("Show");
    host().setInBackground(false);
    // This one fails too. Had the request made in the background been remembered, the failure
    // would now open the still interstitial.
    ads().PlayInterstitial("SceneChange");
    wait(1);
    EXPECT_FALSE(ads()._is_disp_interAdMC());

    // The same request in the foreground does fall back to it.
    scenes().ShowInterNow("Show");
    wait(1);
    EXPECT_TRUE(ads()._is_disp_interAdMC());
}

TEST_F(AdPolicy, AMinuteWithoutATouchOpensTheStillInterstitialUnlessTheWallShows) {
    launchInto("Stage1");
    wait(50);
    // The touch starts the minute again: 59 s later, 109 s after the launch, nothing has opened,
    // and at 61 s it has.
    tap({});
    wait(59);
    EXPECT_FALSE(ads()._is_disp_interAdMC());
    wait(2);
    EXPECT_TRUE(ads()._is_disp_interAdMC());

    closeStillInterstitial();
    the<StageController>().callJishaWall();
    // Long enough to open it, were the wall not showing.
    wait(61);
    EXPECT_FALSE(ads()._is_disp_interAdMC());
    scenes().toScene("Fishing");
    EXPECT_FALSE(ads()._is_disp_jishaWall());
}

TEST_F(AdPolicy, AReturnOpensItOnlyAfterTheFullScreenPageAndNotRightAfterAVideo) {
    launchInto("Stage1");
    away(10);
    EXPECT_FALSE(ads()._is_disp_interAdMC());

    ads()._start_jishaZengamen();
    ads().PlayRewardedAd("Bus");
    // Longer than the video, so the return is judged soon after its end.
    wait(6);
    away(10);
    EXPECT_FALSE(ads()._is_disp_interAdMC());
    // The page was started before the video, so only the time since the video has changed.
    away(899);
    EXPECT_TRUE(ads()._is_disp_interAdMC());
}

TEST_F(AdPolicy, TheRectangleFollowsItsTargetAndPrefersTheStillInterstitialsFrame) {
    launchInto("Stage1");
    Node& canvas = *scenes().currentScene()->popLayer;
    const auto centre = [] { return localAdNetwork().layout(AdFormat::Rectangle).center(); };
    ads().ShowInterAdRectan(canvas.addChild("Frame", {0, 100}, {300, 250}));
    ads().ShowRectan(canvas.addChild("Pop", {-159.5f, -200}, {300, 250}));
    // The screen is 640 by 1120 and the canvas has its origin in the middle with y upwards: 320 -
    // 159.5 is 160.5, rounded down to 160, and 560 + 200 is 760.
    EXPECT_EQ(centre(), (Vec2{160, 760}));

    ads().HideAds();
    EXPECT_FALSE(localAdNetwork().isVisible(AdFormat::Rectangle));
    ads().UnhideAds();
    // Back from hiding, the frame wins over the later target: 320 + 0 and 560 - 100.
    EXPECT_EQ(centre(), (Vec2{320, 460}));
    engine().setScreenSize({1280, 2240});
    step();
    // Twice the screen size doubles the centre, without a new call to show it.
    EXPECT_EQ(centre(), (Vec2{640, 920}));

    scenes().toScene("Fishing");
    // Unhiding must not bring back ads that belonged to the scene being left.
    ads().UnhideAds();
    EXPECT_FALSE(localAdNetwork().isVisible(AdFormat::Rectangle) || isBannerVisible());
}

TEST_F(AdPolicy, RecordsTheInstallDayOnceAndEachDayOfPlay) {
    launchBare();
    quit();
    clock.advance(std::chrono::days(40));
    launchBare();
    // The second launch is 40 days after the first, 1 January to 10 February, and only the active
    // day moves.
    EXPECT_EQ(preferences::getString("install_date_label"), "2030-01-01");
    EXPECT_EQ(preferences::getString("active_label"), "2030-02-10");
}

TEST_F(AdPolicy, EventNamesArePaddedAndChecked) {
    launchBare();
    const LogCapture log;
    MyUtil::SendEventUnique("StageReleased", 7, 3);
    MyUtil::SendEvent("Big", 1234, 3);
    MyUtil::SendEvent("");
    // 7 is padded to three digits, 1234 is longer than that and stays whole, and the empty name
    // sends nothing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Analytics: StageReleased-007(Unique)", "Analytics: Big-1234"}));
    EXPECT_FALSE(MyAnalytics::Validate("Show_Twice"));
    EXPECT_TRUE(MyAnalytics::Validate(MyAnalytics::Normalize("Show_Twice")));
}

} // namespace
} // namespace kelp
