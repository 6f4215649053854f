/*
 * Plays the main tank's show through the running game, from the tap on the sign to the curtain
 * that closes it, and checks score, pay, saved state and what the player may do meanwhile. The
 * fixture's helpers follow the order of a show: startShow writes a save and taps the sign,
 * popEveryHeart plays until the state leaves SHOWING, waitForGrade waits for the result, and
 * watchVideo takes a reward. The show's state, the running performance and the multiplier are
 * separate things that end at different moments, so the tests ask for them separately. Several
 * tests set the cool-down or the curtain directly to reach a moment that would otherwise take long
 * or be hard to hit.
 */
#include "data/pro.h"
#include "engine/animation/animation_player.h"
#include "engine/text/text.h"
#include "floor/fish.h"
#include "floor/floor_object_manager.h"
#include "floor/present_box.h"
#include "frame/scroll.h"
#include "main_tank/big_tank.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/gauge.h"
#include "main_tank/show/hearts.h"
#include "main_tank/show/item_bubble.h"
#include "main_tank/show/performance.h"
#include "main_tank/show/recovery_pop.h"
#include "main_tank/show/result_pop.h"
#include "main_tank/show/show_controller.h"
#include "management/management_window.h"
#include "platform/share_sheet.h"
#include "support/floor_test.h"
#include "ui/amounts.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace kelp {
namespace {

constexpr int minute = 60;

class Show : public FloorTest {
protected:
    // The state of the sign and the play, which can leave SHOWING while isPerforming still holds,
    // since the animation runs on until the result is closed.
    SHOW_STATE state() const { return the<ShowController>().State(); }
    bool isPerforming() const { return the<ShowAnimeController>().isAnimationNow(); }

    // The adjustment edits the save before the game starts on it. The tap does not promise a
    // performance: with a cool-down or an unseen tutorial in the save, a pop comes first.
    void startShow(const std::function<void(MyData&)>& adjust = {}) {
        startOnFloor(SaveKind::Middle, adjust);
        wait(1);
        tapWhenReady("ShowButton");
    }

    // The hearts that are whole, fully grown and on the screen.
    std::vector<Vec2> hearts() const {
        std::vector<Vec2> places;
        for (const ShowBubble* heart : the<ShowBubbleController>().node().findAllBelow<ShowBubble>()) {
            const Vec2 at = heart->node().worldPosition();
            // A heart still growing (scale 0.4 or less) or outside 300 by 540 around the centre is
            // left for a later step, so the finger goes just to hearts that count as ready.
            if (heart->TouchArea->isVisible() && heart->BubbleParent->scale().x > 0.4f && std::abs(at.x) < 300 &&
                std::abs(at.y) < 540)
                places.push_back(at);
        }
        return places;
    }

    // Slides one finger from heart to heart until the time is up. Answers with the last multiplier.
    double popEveryHeart() {
        // Read at the top of each round, because the status drops the multiplier to 0 once the
        // show is over; the value returned is the last one seen while it still ran.
        double multiplier = 0;
        press({0, -500});
        while (state() == SHOW_STATE::SHOWING) {
            multiplier = status().curShowBonus;
            // The list is gathered anew each round, since hearts burst and move. With none on the
            // screen a plain step is taken, or the loop would wait for hearts without the show's
            // time passing.
            if (const auto places = hearts(); places.empty())
                step();
            else
                move(places.front());
        }
        release();
        return multiplier;
    }

    void waitForGrade() {
        // An open pop is not enough: its buttons and texts are used right after this, so its
        // animation must be over too. Throwing ends the test here instead of letting later taps
        // fail for an unclear reason.
        const auto& pop = the<ShowResultPop>();
        if (!waitUntil([&] { return pop.isOpen() && !pop.isPopAnimationNow; }, 45))
            throw DriverError("the show got no grade");
    }

    void watchVideo(std::string_view button) {
        tapOn(button);
        // Two waits in this order: first a rewarded video must start, then no video may be left.
        // With the second alone, the moment before the start would already pass as finished.
        if (!waitUntil([] { return AdManager::Instance().IsPlayingRewardedAd(); }) ||
            !waitUntil([] { return !AdManager::Instance().IsPlayingVideoAd(); }))
            throw DriverError("no video played");
        wait(1);
    }

    // Theme 0 is worn and theme 1 is owned, so one press of the selector's right button in
    // redecorate goes from 0 to 1.
    static void allowTwoThemes(MyData& save) {
        save.bigTankTheme = 0;
        save.bigTankThemesAvail[1] = 1;
    }

    // Chooses the next theme, and leaves the management window open.
    void redecorate() {
        tapOn("ManageInShow");
        wait(1);
        tap(the<UpGradeWindowMng>().SubTabs[1]->worldPosition());
        // The order is that of the screens: the dress button opens the redecoration, the selector
        // changes the theme, and the decide button confirms it. The pauses let one screen settle
        // before the next tap.
        for (const char* button : {"DressButton", "ThemeSelector/RightButton", "BTChangePop/PopItems/DecideButton"}) {
            tapWhenReady(button);
            wait(1);
        }
    }

    // How many of a small-tank animal swim in the parade.
    auto inParade(int animal) const {
        // The parade's sprites are named after the animal with an 'a' added. The whole name is
        // compared, so an animal whose name merely begins alike is not counted.
        const std::string stem = Pro::Instance().charDatas.getData(animal).name;
        return std::ranges::count_if(the<ShowAnimeController>().ssRootAnime1_Sub1->shownSprites(),
                                     [&](const std::string& name) { return name == stem + 'a'; });
    }
};

TEST_F(Show, APerfectShowFillsTheGaugeAndPaysDoubleOnce) {
    startShow();
    EXPECT_FALSE(AdManager::Instance().IsShownFooter());
    // The multiplier reached by popping whatever heart is ready, compared closely because a single
    // missed heart would change it.
    EXPECT_NEAR(popEveryHeart(), 193.44, 1e-4);
    EXPECT_EQ(the<ShowBubbleController>().ShowPoint(), 16'400);
    EXPECT_TRUE(shows("16,400"));
    EXPECT_TRUE(the<ShowUI>().Guage_RB->isShown());
    // The multiplier stops with the play, before the grade is shown, so no income is multiplied
    // while the result is open.
    EXPECT_EQ(status().curShowBonus, 0);

    wait(5);
    // This tap comes before the grade is ready. waitForGrade must still find the pop open
    // afterwards, so an early tap may not cost the player the result.
    tapOn("ShowResultPop/PopItems/CloseButton");
    waitForGrade();
    const double earned = status().showEffect;
    EXPECT_GT(earned, 3 * status().showEffectBase);
    for (const char* text : {"×64", "×4"})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(the<ShowResultPop>().TotalMoneyText->text(), ui::moneyText(earned));

    tapOn("ShowResultPop/PopItems/ShareButton");
    wait(1);
    tapOn("ShowSharePop/PopItems/ShareButton");
    wait(1);
    EXPECT_TRUE(
        shareSheet().last().value().text.ends_with("Show result: Excellent! That was the best show ever!\r#Kelpwick"));
    tapOn("ShowSharePop/PopItems/CloseButton");
    wait(1);

    const double before = status().money();
    watchVideo("ShowResultPop/PopItems/AdButton");
    // The video pays the earnings a second time. Ordinary income goes on during it, hence the
    // margin of 20 times getPERSEC.
    EXPECT_NEAR(status().money() - before, earned, 20 * status().getPERSEC());
    EXPECT_EQ(the<ShowResultPop>().TotalMoneyText->text(), ui::moneyText(2 * earned));
    // The doubling is offered once; a second video would otherwise pay again.
    EXPECT_FALSE(canTap("ShowResultPop/PopItems/AdButton"));

    wait(31);
    tapOn("ShowResultPop/PopItems/CloseButton");
    // An untouched show closes into an interstitial, but here a rewarded video was watched and
    // none may follow. Since the wait is expected to fail, it runs its full 4 seconds, which also
    // gives the performance time to end before the checks below.
    EXPECT_FALSE(waitUntil([] { return AdManager::Instance().IsPlayingInterstitial(); }, 4));
    EXPECT_FALSE(isPerforming());
    EXPECT_FALSE(Pro::Instance().ShowNow);
    EXPECT_TRUE(AdManager::Instance().IsShownFooter());
    EXPECT_TRUE(canTap("FishingButton"));

    // The next one starts from nothing, and its hearts are all there again.
    status().setShowCoolTime(0);
    // The hall may have been left elsewhere, so it is put back to y 0 before the sign is tapped
    // again.
    the<BigTankManager>().FloorObj->setY(0);
    wait(1);
    tapWhenReady("ShowButton");
    // The gauge's mask must be back to no width before any heart is popped, or the last show's
    // filling would carry over.
    EXPECT_EQ(the<ShowUI>().MaskRect->size().x, 0);
    popEveryHeart();
    EXPECT_EQ(the<ShowBubbleController>().ShowPoint(), 16'400);
}

TEST_F(Show, AnUntouchedShowIsSavedEarnsTheBaseAndEndsInAnInterstitial) {
    startShow();
    // Kept before the show ends, so that the count after the relaunch can be compared with it.
    const auto held = status().GetAchievementValue(false, Pro::ACHIEVEMENT_TYPE::SHOW);
    // The play lasts about 35 seconds: at 34.5 the untouched multiplier is still 20, and within
    // one more second the state must be END.
    wait(34.5);
    EXPECT_EQ(status().curShowBonus, 20);
    ASSERT_TRUE(waitUntil([&] { return state() == SHOW_STATE::END; }, 1));

    // A heart that is popped too late.
    the<ShowBubble>().Touched.raise(ShowBubble::Kind::Rainbow);
    // The event is raised by hand after the end; it must not bring the multiplier back from 0, or
    // the boost would outlive the show.
    EXPECT_EQ(status().curShowBonus, 0);

    waitForGrade();
    const auto& pop = the<ShowResultPop>();
    // No points is below 5,000, so the grade is 3, the lowest, and the image with that index is
    // shown.
    EXPECT_TRUE(pop.ResultImages[3]->isShown());
    // A multiplier of 20 adds 19 times the usual income for 35 seconds. With getPERSEC at 10 that
    // is 6,650, give or take 191.9, a little over one second's worth.
    EXPECT_NEAR(status().showEffect, 35 * 19 * status().getPERSEC(), 19 * status().getPERSEC() * 1.01);
    EXPECT_EQ(pop.AddMoneyText->text(), ui::moneyText(0));
    EXPECT_EQ(pop.TotalMoneyText->color(), Pro::TEXT_COLER_WHITE);
    tapOn("ShowResultPop/PopItems/CloseButton");
    EXPECT_TRUE(waitUntil([] { return AdManager::Instance().IsPlayingInterstitial(); }, 4));
    EXPECT_GT(status().showCoolTime(), Pro::SHOW_COOL_TIME - 15'000) << "the hour counts from the end";

    // A crash instead of an orderly quit: the achievement must have been written already when the
    // show ended.
    crash();
    launch();
    wait(1);
    EXPECT_EQ(status().GetAchievementValue(false, Pro::ACHIEVEMENT_TYPE::SHOW), held + 1);
}

TEST(ShowGrade, RisesAtEachLimit) {
    // Both sides of each limit are tried: 4,999 still gives grade 3 while 5,000 gives 2, so a
    // limit itself belongs to the better grade. Lower numbers are better.
    for (const auto& [points, grade] :
         {std::pair{4'999, 3}, {5'000, 2}, {9'999, 2}, {10'000, 1}, {14'999, 1}, {15'000, 0}})
        EXPECT_EQ(ShowResultPop::gradeOf(points), grade) << points;
}

TEST_F(Show, TheSignFollowsTheCoolDownInTheSceneAndAcrossLaunches) {
    // Turns minutes since the last show into the milliseconds left to wait. With the hour's
    // cool-down, 20 minutes gives 3,600,000 - 1,200,000 = 2,400,000, which is 40 minutes.
    const auto coolDownAt = [](int minutes) { return Pro::SHOW_COOL_TIME - minutes * minute * 1000; };
    const std::pair<int, SHOW_STATE> phases[] = {
        {4, SHOW_STATE::EFFECTIVE}, {10, SHOW_STATE::WAIT_NON_AD}, {20, SHOW_STATE::WAIT}, {60, SHOW_STATE::AVAIL}};
    for (const auto& [minutes, expected] : phases) {
        // The game is closed before the save is replaced, and the save is dated now, so the phase
        // under test is the one the launch has to work out.
        quit();
        writeSave(SaveKind::Middle, [&](MyData& save) { save.showCoolTime = coolDownAt(minutes); }, localNow());
        launch();
        enterFloor();
        EXPECT_EQ(state(), expected) << minutes;
        // Of the four phases, 4 and 10 minutes leave the sign dead; from WAIT on it can be tapped,
        // for a video at 20 and for a show at 60.
        EXPECT_EQ(canTap("ShowButton"), minutes >= 15) << minutes;
    }

    // The second half changes the cool-down while the scene is running, so the sign must follow by
    // itself without a launch.
    status().setShowCoolTime(Pro::SHOW_COOL_TIME);
    enterFloor();
    for (const auto& [minutes, expected] : phases) {
        status().setShowCoolTime(coolDownAt(minutes));
        wait(1);
        EXPECT_EQ(state(), expected) << minutes;
        // At 20 minutes the sign counts down from 40:00. The pause has already taken off about a
        // second, so the text may begin with 39:5 instead.
        EXPECT_EQ(shows("39:5") || shows("40:00"), expected == SHOW_STATE::WAIT) << minutes;
        EXPECT_EQ(shows("SHOW!"), expected == SHOW_STATE::AVAIL) << minutes;
    }
}

// The sign scrolls nothing itself. Turned a notch at a time from the top of the hall, with the pointer resting where
// either face of the sign will come to lie under it, the wheel carries the hall on past it, and starts no show and
// offers no video on the way.
TEST_F(Show, TheWheelScrollsTheHallOnPastTheSign) {
    for (const auto& [minutes, face, expected] :
         {std::tuple{60, "SHOW!", SHOW_STATE::AVAIL}, {20, "Next show", SHOW_STATE::WAIT}}) {
        quit();
        writeSave(
            SaveKind::Middle, [&](MyData& save) { save.showCoolTime = Pro::SHOW_COOL_TIME - minutes * minute * 1000; },
            localNow());
        launch();
        enterFloor();
        ASSERT_TRUE(shows(face));
        EXPECT_THAT(piecesThatKeepTheWheel(), testing::IsEmpty()) << face;

        const Scroll& hall = *the<FloorObjectManager>().scroll;
        const Vec2 pointer = pointOf("ShowButton");
        // Measured before the hall is moved to MIN_Y, where the distance would be zero. A distance
        // of 500 gives 4 + 3 = 7 notches, so the hall ends at MIN_Y + 770, clearly past where it
        // stood.
        const int notches = static_cast<int>((hall.targetObj->y() - hall.MIN_Y) / 110) + 3;
        hall.targetObj->setY(hall.MIN_Y);
        for (int notch = 0; notch < notches; ++notch) {
            wheel(pointer, -1);
            wait(0.6);
        }
        wait(1);
        // One notch moves the hall by 110. Had the sign swallowed a turn under the pointer, the
        // hall would end at least 110 short, far outside the margin of 5.
        EXPECT_NEAR(hall.targetObj->y(), hall.MIN_Y + 110.0f * static_cast<float>(notches), 5) << face;
        EXPECT_EQ(state(), expected) << face;
        EXPECT_FALSE(the<ShowADPop>().isOpen()) << face;
    }
}

TEST_F(Show, NeedsAnAnimalAndWaitsForTheCurtain) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { std::ranges::fill(save.bCharstocks, 0); });
    EXPECT_EQ(state(), SHOW_STATE::DISABLE);
    EXPECT_FALSE(canTap("ShowButton"));

    // The sign is made available by hand behind a closed curtain. Taps while the curtain is shut
    // or opening must leave the state at AVAIL and spend no cool-down.
    the<CurtainAnime>().SetClosed();
    the<ShowController>().SetAvail();
    tapWhenReady("ShowButton");
    the<CurtainAnime>().StartOpenAnime();
    tapOn("ShowButton");
    EXPECT_EQ(state(), SHOW_STATE::AVAIL);
    EXPECT_EQ(status().showCoolTime(), 0);

    // By now the curtain has opened, and the same tap that was ignored before must start the
    // performance.
    wait(1.5);
    tapOn("ShowButton");
    EXPECT_TRUE(waitUntil([&] { return isPerforming(); }, 3));
}

TEST_F(Show, AVideoEndsTheWaitAndOnlyThenDoesClosingStartAShow) {
    // Half an hour is left, so the tap in startShow brings the video offer instead of a show.
    // Closing the offer without a video must leave the wait as it was.
    startShow([](MyData& save) { save.showCoolTime = 30 * minute * 1000; });
    wait(1);
    tapOn("ShowADPop/PopItems/CloseButton");
    wait(1);
    EXPECT_EQ(state(), SHOW_STATE::WAIT);

    tapOn("ShowButton");
    wait(1);
    watchVideo("ShowADPop/PopItems/ADButton");
    EXPECT_TRUE(shows("You can now put on shows!"));
    EXPECT_EQ(state(), SHOW_STATE::AVAIL);
    tapOn("ShowADPop/PopItems/CloseButton");
    EXPECT_TRUE(waitUntil([&] { return isPerforming(); }, 4));
    EXPECT_EQ(state(), SHOW_STATE::SHOWING);
}

TEST_F(Show, TheFirstOneWaitsBehindTheCurtainForItsTutorial) {
    startShow([](MyData& save) { save.showTutorialFlg = 0; });
    const std::string next = "ShowTutorialPop/PopItems/RightButton", close = "ShowTutorialPop/PopItems/CloseButton";
    wait(3);
    for (const char* message : {"Simply tap the hearts", "The more lively", "Tap all the hearts"}) {
        EXPECT_FALSE(canTap(close));
        // The button is tapped a second time if it still answers. A hasty double tap must not skip
        // a page, so the next message in the list has to be the one shown.
        tapOn(next);
        if (canTap(next))
            tapOn(next);
        wait(0.6);
        EXPECT_TRUE(shows(message)) << message;
    }
    // Neither the performance nor the boosted time may start while the tutorial is being read, or
    // the player would lose part of the show.
    EXPECT_FALSE(isPerforming());
    EXPECT_FALSE(status().isShowNow);

    tapOn(close);
    EXPECT_TRUE(waitUntil([&] { return isPerforming(); }, 2));
    EXPECT_TRUE(status().isShowNow);
    EXPECT_EQ(status().ShowTutorialFlg(), 1);
}

TEST_F(Show, StoppingEndsThePerformanceButNotTheMultiplier) {
    startShow(allowTwoThemes);
    wait(4);
    // First No, then Yes. No keeps the performance and puts theme 0 back; Yes ends the performance
    // and keeps theme 1.
    for (const bool isYes : {false, true}) {
        redecorate();
        tap(the<UpGradeWindowMng>().CloseButton->worldPosition());
        wait(1);
        tapOn(isYes ? "ShowStopPop/PopItems/YesButton" : "ShowStopPop/PopItems/NoButton");
        wait(2);
        EXPECT_EQ(isPerforming(), !isYes);
        EXPECT_EQ(status().bigTankTheme(), isYes ? 1 : 0);
    }
    EXPECT_TRUE(the<CurtainAnime>().isIdle());
    // The performance is gone but the show's time still counts, and the grade must arrive as
    // usual.
    EXPECT_TRUE(status().isShowNow);
    waitForGrade();
}

TEST_F(Show, TheTankComesBackEvenIfAWindowHoldsTheCurtainAtTheEnd) {
    startShow();
    waitForGrade();
    // Stands for a window that has the curtain shut just when the result is closed. The
    // performance must end all the same, and not wait for a curtain signal that something else has
    // used up.
    the<CurtainAnime>().SetClosed();
    watchVideo("ShowResultPop/PopItems/AdButton");
    tapOn("ShowResultPop/PopItems/CloseButton");
    wait(1);
    the<CurtainAnime>().StartOpenAnime();
    wait(1.5);
    // And again while it closes.
    the<CurtainAnime>().SetClosed();
    EXPECT_FALSE(isPerforming());
}

TEST_F(Show, ASmallTankCannotPullTheViewAway) {
    startShow();
    wait(3);
    // A tall window shows the first row of tanks.
    Node& floor = *the<BigTankManager>().FloorObj;
    floor.setY(-400);
    // The tap falls on a small tank, which outside a show could move the view; the floor must stay
    // exactly at -400.
    tap({-140, -409});
    wait(1);
    EXPECT_EQ(floor.y(), -400);
}

TEST_F(Show, ThePresentBoxMakesWayForTheShowAndDropsInAgainAfterIt) {
    // With no cool-down left the box is due at once, so its absence during the show is caused by
    // the show.
    startShow([](MyData& save) { save.presentBoxCoolTime = 0; });
    const Node& box = the<PresentBox>().node();
    ASSERT_TRUE(waitUntil([&] { return isPerforming(); }, 4));
    EXPECT_FALSE(box.isShown());
    wait(10);
    EXPECT_FALSE(box.isShown()) << "it dropped into the show";

    waitForGrade();
    tapOn("ShowResultPop/PopItems/CloseButton");
    ASSERT_TRUE(waitUntil([&] { return !the<BigTankManager>().IsShowAnimationNow(); }, 4));
    EXPECT_TRUE(waitUntil([&] { return box.isShown(); }, 1.5));
}

TEST_F(Show, LosingTheSceneEndsTheMultiplier) {
    startShow();
    wait(5);
    // Being away for 16 minutes brings the game back at the title. The show never reaches its own
    // end there, so its flags and multiplier have to be cleared on the way.
    away(16 * minute);
    ASSERT_TRUE(waitForScene("Title"));
    wait(1);
    EXPECT_FALSE(status().isShowNow);
    EXPECT_EQ(status().curShowBonus, 0);
    EXPECT_FALSE(Pro::Instance().ShowNow);
}

TEST_F(Show, EveryAnimalButTheWhaleCanLeadAndRowsComeBackInEitherSize) {
    startShow();
    wait(3);
    auto& performance = the<ShowAnimeController>();
    std::set<std::vector<std::string>> leads;
    for (int animal = 1; animal <= 35; ++animal) {
        // Just one animal is in stock at a time, so the casting has no other choice of lead. 35
        // animals give 34 different sets of sprites, because two share one.
        for (int each = 1; each <= 35; ++each)
            status().setBCharStock(each, each == animal);
        performance.StartShow();
        wait(1);
        leads.insert(performance.ssRootAnimes[0].lead->shownSprites());
    }
    EXPECT_EQ(leads.size(), 34u) << "the dolphin stands in for the whale";

    // Animal 8 is never cast. A row is six small fish or two medium ones.
    for (int animal = 1; animal <= 200; ++animal) {
        // Animal 8 stays in stock beside the one being tried, so a show can be cast even when that
        // one never takes part.
        for (int each = 1; each <= 200; ++each)
            status().setCharStock(each, each == animal || each == 8);
        performance.StartShow();
        // The listed animals never swim in the parade. For the others the counts mean three rows:
        // 3 × 6 = 18 small fish, or 3 × 2 = 6 medium ones.
        if (std::set{8, 48, 53, 64, 82, 87, 90, 95, 132, 176, 196}.contains(animal))
            EXPECT_EQ(inParade(animal), 0) << animal;
        else
            EXPECT_EQ(inParade(animal), ShowCast::isMedium(animal) ? 6 : 18) << animal;
    }

    // After the loop animals 8 and 200 are still in stock; 4 and 7 join them. The parade is cast
    // again at each try until both appear together, which a single choice for all rows could never
    // give.
    status().setCharStock(4, 1);
    status().setCharStock(7, 1);
    const auto isMixed = [&] {
        performance.StartShow();
        return inParade(4) > 0 && inParade(7) > 0;
    };
    EXPECT_TRUE(waitUntil(isMixed, 1)) << "each row is painted by itself";
}

TEST_F(Show, TheItemBubbleBurstsForNothingAndComesBack) {
    startShow();
    wait(2);
    const auto& bubble = the<ShowItemBubble>();
    tapWhenReady("BubbleTouchArea");
    // The bubble is gone 0.6 seconds after the tap and whole again half a second later, with no
    // points given for it.
    wait(0.6);
    EXPECT_EQ(bubble.Item->alpha(), 0);
    wait(0.5);
    EXPECT_EQ(bubble.Item->alpha(), 1);
    EXPECT_EQ(the<ShowBubbleController>().ShowPoint(), 0);
}

TEST_F(Show, TheTankLooksAsBeforeOnceTheShowAndItsEncoreEnd) {
    // What the floor shows of the main tank, and what the save says it holds.
    const auto look = [&] {
        const BigTankManager& tank = the<BigTankManager>();
        std::vector<std::string> parts{tank.scenery[SceneryPiece::Base].sprite().name(),
                                       std::to_string(status().bigTankTheme())};
        for (int index : {0, 1})
            parts.push_back(std::to_string(status().GetBigTankCharaType(index)) + "/" +
                            std::to_string(status().GetBigTankSubCharaType(index)));
        for (const Fish* animal : tank.FishField1->findAllBelow<Fish>())
            parts.push_back(std::to_string(animal->GetFishType()));
        return parts;
    };
    // Answers with a bool so that the test itself can assert on it. It waits for the curtain as
    // well as the performance, since the tank is compared right afterwards.
    const auto endShow = [&] {
        waitForGrade();
        tapOn("ShowResultPop/PopItems/CloseButton");
        return waitUntil([&] { return !isPerforming() && the<CurtainAnime>().isIdle(); }, 5);
    };
    for (const SaveKind kind : {SaveKind::Middle, SaveKind::Complete}) {
        SCOPED_TRACE(static_cast<int>(kind));
        startOnFloor(kind, allowTwoThemes);
        const auto before = look();
        wait(1);
        tapWhenReady("ShowButton");
        wait(4);
        // A change that the player takes back.
        redecorate();
        tap(the<UpGradeWindowMng>().CloseButton->worldPosition());
        wait(1);
        tapOn("ShowStopPop/PopItems/NoButton");
        ASSERT_TRUE(endShow());
        EXPECT_EQ(look(), before);
        EXPECT_TRUE(the<BigTankManager>().FishField1->isShown());

        // The encore starts without a new launch, so anything the first show failed to restore
        // would still be there to spoil it.
        status().setShowCoolTime(0);
        the<BigTankManager>().FloorObj->setY(0);
        wait(1);
        tapWhenReady("ShowButton");
        ASSERT_TRUE(endShow());
        EXPECT_EQ(look(), before);
        quit();
    }
}

} // namespace
} // namespace kelp
