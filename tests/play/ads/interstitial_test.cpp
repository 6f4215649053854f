/*
 * Plays through the interruptions on the way from the sea to the floor and after idle time on the
 * floor. The fixture brings the game to the moment of leaving the sea, and adMode decides whether
 * a video plays or the fortune game stands in for it. The tests then follow the screens up to
 * their closing, and check that the ad display, the floor's buttons and the arrival of new animals
 * come back in the right order.
 */
#include "ads/fortune_game.h"
#include "ads/local_ad_display.h"
#include "ads/video_screens.h"
#include "engine/common.h"
#include "engine/render/image.h"
#include "floor/arrival.h"
#include "floor/fish_container.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "frame/fade_manager.h"
#include "platform/share_sheet.h"
#include "support/fishing_test.h"

#include <algorithm>

namespace kelp {
namespace {

class Interstitial : public FishingTest {
protected:
    Interstitial() { isInterruptedByAds = true; }

    // From the stage cards, as after a good catch.
    void leaveTheSea() {
        wait(31);
        // Both counts are set before the tap, as the tap is what starts the way back.
        Pro::Instance().FishingPlayCount = 3;
        Pro::Instance().FishingFishCount = 2;
        tapOn("BackButton");
    }
    const LocalAdDisplay& ads() const { return the<LocalAdDisplay>(); }
    // The button may already be there while it fades in, so a result counts as complete only at
    // full alpha.
    bool hasResult() const { return canTap("ResultObj/ShareButton") && the<InterAdMC>().ShareButton->alpha() == 1.0f; }
    // Counts the screens in the whole scene tree, hidden ones too, so 0 means that none was left
    // behind.
    std::size_t screens() const { return sceneTree().root().findAllBelow<InterAdMC>().size(); }

    // Leaves the sea with these kinds caught, closes the interstitial on the way back as soon as it can be, and steps
    // until their show on the floor begins. Answers whether it began in sight: after an interstitial and the fade after
    // it. `onFloor` looks at each frame of the floor before that.
    bool arriveWith(const std::vector<int>& kinds, AdMode onTheWayBack, const std::function<void()>& onFloor = {}) {
        // The mode and the new kinds have to be in place before the sea is left, because the
        // interstitial and the show on the floor follow from there.
        adMode = onTheWayBack;
        status().AddNewGetList(kinds);
        leaveTheSea();

        bool isClosed = false;
        // Gives up after 1800 frames, 30 seconds of play. The step stands in the loop's head so
        // that the continue below moves the game on as well.
        for (int frame = 0; frame < 60 * 30; ++frame, step()) {
            // A video and the fortune game have different close buttons; whichever can be tapped
            // first is tapped in the frame it appears.
            for (const char* close : {"CloseVideoButton", "InterAdMC/CloseButton"})
                if (canTap(close)) {
                    tapOn(close);
                    isClosed = true;
                }
            if (scene() != "Stage1")
                continue;
            // The first frame of the show decides. It answers false if no interstitial was closed
            // before it or a fade still runs.
            if (the<NewGetAnimation>().node().isVisible())
                return isClosed && !FadeManager::Instance().isFading;
            if (onFloor)
                onFloor();
        }
        // ADD_FAILURE does not leave the function, and its message tells a show that never came
        // from one that came too early.
        ADD_FAILURE() << "the new animals never arrived";
        return false;
    }

    // As after a trip that caught kinds for three tanks.
    bool newAnimalsArriveInSight(AdMode onTheWayBack) {
        startFishing(SaveKind::Middle);
        std::vector<int> kinds;
        const std::vector<int>& tanks = status().record().fishSetTankIDs;
        // Takes the first kind of each tank until there are three. With tanks 1, 1, 2, 0, 3 for
        // kinds 1 to 5 it picks 1, 3 and 5: kind 2 shares a tank with kind 1, and kind 4 has none.
        for (int kind = 1; kind < std::ssize(tanks) && kinds.size() < 3; ++kind)
            if (tanks[kind] >= 1 && std::ranges::none_of(kinds, [&](int other) { return tanks[other] == tanks[kind]; }))
                kinds.push_back(kind);
        return arriveWith(kinds, onTheWayBack);
    }
};

TEST_F(Interstitial, LeavingTheSeaPlaysThePreRollAndThenTheVideo) {
    startFishing(SaveKind::Middle);
    leaveTheSea();
    ASSERT_TRUE(waitForText("A short break!"));
    wait(0.33);
    EXPECT_NEAR(the<PreInter>().TextImage->y(), 220, 3);
    EXPECT_FALSE(canTap("CloseVideoButton"));
    wait(0.5);
    EXPECT_TRUE(shows("Back in 5"));
    // The video may be closed with the countdown still at 5; nobody has to sit it out.
    tapOn("CloseVideoButton");
    waitUntilSettled();
    EXPECT_EQ(scene(), "Stage1");
    EXPECT_FALSE(shows("A short break!"));
    EXPECT_TRUE(canTap("FishingButton"));
}

TEST_F(Interstitial, WithoutAVideoTheFortuneGameStandsInAndEndsWithItsScene) {
    startFishing(SaveKind::Middle);
    adMode = AdMode::None;
    leaveTheSea();
    ASSERT_TRUE(waitForScene("InterstitialScene"));
    tapWhenReady("Hontai");
    wait(4.3);
    EXPECT_TRUE(hasResult());
    tapOn("InterAdMC/CloseButton");
    waitUntilSettled();
    EXPECT_EQ(scene(), "Stage1");
    EXPECT_EQ(screens(), 0u);
}

TEST_F(Interstitial, AnIdleMinuteOpensTheFortuneGameWhoseResultCanBeShared) {
    startOnFloor(SaveKind::Middle);
    wait(61);
    // The rectangle takes the banner's place while the game is open, and the banner returns when
    // it closes.
    EXPECT_TRUE(ads().Rectangle->isShown());
    EXPECT_FALSE(ads().Banner->isShown());
    EXPECT_FALSE(canTap("FishingButton"));

    const InterAdMC& game = the<InterAdMC>();
    tapOn("Hontai");
    wait(0.5);
    // The fish that are left do not answer, and neither does the button before the result is complete.
    tapOn("Hontai");
    wait(3);
    tapOn("ResultObj/ShareButton");
    EXPECT_FALSE(game.interSharePop->isOpen());
    EXPECT_EQ(std::ranges::count_if(game.Fishes, [](const auto& fish) { return fish->node().isShown(); }), 4);
    // The result is still incomplete 3.5 seconds after the scoop, and complete at 4.2.
    wait(0.7);
    ASSERT_TRUE(hasResult());

    tapOn("ResultObj/ShareButton");
    wait(1);
    // The rectangle makes way for the share window and comes back once that is closed.
    EXPECT_FALSE(ads().Rectangle->isShown());
    tapOn("InterSharePop/PopItems/ShareButton");
    ASSERT_TRUE(waitUntil([] { return shareSheet().last().has_value(); }));
    std::string fortune = game.ResultText->text();
    // The text on the screen is broken into lines to fit; the shared one has the fortune in a
    // single line, with carriage returns around it.
    std::erase(fortune, '\n');
    EXPECT_TRUE(shareSheet().last()->text.ends_with("\r" + fortune + "\r#kelpwick"));
    tapOn("InterSharePop/PopItems/CloseButton");
    wait(1);
    EXPECT_TRUE(ads().Rectangle->isShown());

    tapOn("InterAdMC/CloseButton");
    step();
    EXPECT_FALSE(ads().Rectangle->isShown());
    EXPECT_TRUE(ads().Banner->isShown());
    EXPECT_TRUE(canTap("FishingButton"));
}

TEST_F(Interstitial, ATurnOfTheWheelIsNoIdleTime) {
    startOnFloor(SaveKind::Middle);
    wait(40);
    wheel({0, 0}, -1);
    // By now 80 seconds have passed on the floor but only 40 since the wheel turned. The further
    // 21 bring that to 61, and the game opens.
    wait(40);
    EXPECT_TRUE(canTap("FishingButton"));
    wait(21);
    EXPECT_FALSE(canTap("FishingButton"));
}

TEST_F(Interstitial, AScoopCutShortByASceneChangeLeavesTheGamePlayable) {
    startOnFloor(SaveKind::Middle);
    away(10);
    tapWhenReady("Hontai", 1);
    wait(1);
    // Closes the game one second into the scoop, before its result, and changes the scene right
    // after. The second round must then reach its result with a single screen in the tree.
    tapOn("InterAdMC/CloseButton");
    tapOn("FishingButton");
    waitUntilSettled();

    away(10);
    tapWhenReady("Hontai", 1);
    wait(4.3);
    EXPECT_TRUE(hasResult());
    EXPECT_EQ(screens(), 1u);

    // A long absence takes the open screen away with its scene.
    away(16 * 60);
    waitUntilSettled();
    EXPECT_EQ(scene(), "Title");
    EXPECT_EQ(screens(), 0u);
}

TEST_F(Interstitial, EveryFortuneHasItsPictures) {
    launch();
    const auto& fortunes = Pro::Instance().omikujiDatas;
    for (int row = 0; row < fortunes.size(); ++row) {
        EXPECT_TRUE(Sprite::find(fmt::format("Item1_{}", row))) << row;
        // The item's picture goes by the row, the stamp by the fortune's type.
        EXPECT_TRUE(Sprite::find(fmt::format("Stamp{}", fortunes[row].type))) << row;
    }
}

TEST_F(Interstitial, NewAnimalsArriveOnlyOnceTheVideoAndTheFadeAfterItAreOver) {
    EXPECT_TRUE(newAnimalsArriveInSight(AdMode::Normal));
}

TEST_F(Interstitial, NewAnimalsArriveOnlyOnceTheFortuneGameAndTheFadeAfterItAreOver) {
    EXPECT_TRUE(newAnimalsArriveInSight(AdMode::None));
}

// Neither swimming in its tank as the cover lifts nor waiting at its top: it is first seen as it drops in.
TEST_F(Interstitial, ALoneNewAnimalIsOutOfSightUntilItDropsIn) {
    startFishing(SaveKind::Middle);
    const std::vector<int>& tanks = status().record().fishSetTankIDs;
    // The first kind that lives in tank 1. Tanks are numbered from 1 here but looked up from 0,
    // hence the - 1 below.
    const int kind = static_cast<int>(std::ranges::find(tanks, 1) - tanks.begin());
    const auto isSeen = [this, kind] {
        const TankManager* tank = the<TankContainer>().GetTankManager(status().GetFishSetTank(kind) - 1);
        if (!tank)
            return false;
        const auto newcomer =
            std::ranges::find_if(tank->fishField->fishes, [&](auto& fish) { return fish->GetFishType() == kind; });
        // A visible node can still have a sprite with alpha 0, so both are needed for the animal
        // to be seen.
        return (*newcomer)->node().isVisible() && (*newcomer)->MySprite->get<Image>().alpha() > 0.0f;
    };
    int framesSeen = 0;
    int framesOnFloor = 0;
    EXPECT_TRUE(arriveWith({kind}, AdMode::Normal, [&] {
        ++framesOnFloor;
        framesSeen += isSeen() ? 1 : 0;
    }));
    // Without a frame looked at, the count of 0 below would hold for nothing.
    EXPECT_GT(framesOnFloor, 0);
    EXPECT_EQ(framesSeen, 0);
    // The drop begins out of sight: the animal is still unseen after 0.45 seconds and seen by
    // 0.65.
    wait(0.45);
    EXPECT_FALSE(isSeen());
    wait(0.2);
    EXPECT_TRUE(isSeen());
}

} // namespace
} // namespace kelp
