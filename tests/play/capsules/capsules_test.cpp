/*
 * Plays the capsule window's two machines by tapping through a running game, and compares what the
 * window shows with what status() holds. The tests adjust the save or the status first, so that
 * the play count, stock and themes decide what a draw can bring. A DX play runs from the press
 * through a reveal that has to be closed, and isPlaying stays set until then. That is why
 * finishPlay() comes before the next press in tests that play repeatedly.
 */
#include "data/pro.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/util.h"
#include "main_tank/locked_hint_pop.h"
#include "main_tank/population.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/show_controller.h"
#include "management/capsules/capsule_window.h"
#include "management/capsules/draws.h"
#include "management/capsules/new_animal_stage.h"
#include "management/capsules/prize_pop.h"
#include "management/capsules/tutorials.h"
#include "platform/local_ad_network.h"
#include "platform/share_sheet.h"
#include "presentation/completion_pop.h"
#include "support/floor_test.h"

#include <cmath>
#include <set>

namespace kelp {
namespace {

class CapsuleTest : public FloorTest {
protected:
    GachaPop& window() { return the<GachaPop>(); }

    void openWindow() {
        tapWhenReady("GachaButton");
        wait(0.5);
    }
    void openDx() {
        openWindow();
        tapOn("DxGacha_Click");
    }
    void finishPlay() {
        ASSERT_TRUE(waitUntil([&] { return !window().isPlaying; }));
    }
    // Reads a tutorial's line and taps it away.
    void read(std::string_view line) {
        // Waiting for the line first keeps the tap from being spent on the line before it.
        EXPECT_TRUE(waitForText(line));
        tapWhenReady("TapArea");
    }
};

// As a double, 0.65f is about 0.64999998, just below 0.65, while the next float is about
// 0.65000004, just above it. The same holds for 0.9f, at about 0.89999998 and 0.90000004. Each
// pair therefore falls on both sides of its threshold.
TEST(MiniCapsule, ThresholdsAreComparedInDoublePrecision) {
    EXPECT_EQ(miniPrizeFor(0.65f), MiniPrize::HeartCoins);
    EXPECT_EQ(miniPrizeFor(std::nextafter(0.65f, 1.0f)), MiniPrize::GoldenRod);
    EXPECT_EQ(miniPrizeFor(0.9f), MiniPrize::GoldenRod);
    EXPECT_EQ(miniPrizeFor(std::nextafter(0.9f, 1.0f)), MiniPrize::Ticket);
}

TEST_F(CapsuleTest, TheMiniMachinePaysWhatItShowsAndRefillsAfterThreePlays) {
    startOnFloor(SaveKind::Middle);
    openWindow();
    std::set<std::size_t> prizesSeen;
    // The order matters: an amount's place here is also the index of its picture in
    // MiniResultImgs, so the prize shown picks the entry of the purse that has to grow.
    const auto purse = [] {
        return std::array<std::int64_t, 3>{status().chicket(), status().smoney(), status().GetSpRodCnt()};
    };

    // Eight rounds of three make 24 plays, in which each of the three prizes has to turn up at
    // least once.
    for (int round = 0; round < 8; ++round) {
        for (int left = 3; left > 0; --left) {
            ASSERT_TRUE(shows(fmt::format("{} left", left)));
            auto expected = purse();
            tapOn("PlayButton");
            // None of these may disturb the play.
            for (const char* button : {"PlayButton", "DxGacha_Click", "GachaPop/PopItems/CloseButton"})
                tapOn(button);
            ASSERT_TRUE(waitForText("GET!"));

            std::size_t prize = 0;
            while (!window().MiniResultImgs.at(prize)->isShown())
                ++prize;
            // Prize 1 pays two minutes of income, cut to a whole number: at 2.51 a second that is
            // 301. The other two pay a single piece.
            const int amount = prize == 1 ? static_cast<int>(status().getPERSEC_S() * 120.0f) : 1;
            expected[prize] += amount;
            EXPECT_EQ(purse(), expected);
            EXPECT_TRUE(shows(fmt::format("× {}\nGET!", amount)));
            prizesSeen.insert(prize);
            finishPlay();
        }
        // With no plays left the press must start nothing, and the machine counts down from about
        // five minutes. Cutting the cooldown to 1000 milliseconds lets the next round find three
        // plays again.
        tapOn("PlayButton");
        EXPECT_FALSE(window().isPlaying);
        EXPECT_TRUE(waitForText("04:58", 4));
        status().SetGachaCoolTime(1000);
        wait(2.5);
    }
    EXPECT_EQ(prizesSeen.size(), 3u);
}

TEST_F(CapsuleTest, TheLockedDxTabOpensTheHintOverTheWindow) {
    startOnFloor(SaveKind::PastOpening);
    openDx();
    wait(0.5);
    EXPECT_FALSE(window().DxGachaDisplay->isShown());
    EXPECT_TRUE(the<BTUnrelPop>().GachaImage->isVisible());
    EXPECT_TRUE(canTap("BTUnrelPop/PopItems/FishingButton"));
}

TEST_F(CapsuleTest, TheManagementWindowLeadsToTheMachines) {
    startOnFloor(SaveKind::Middle);
    tapWhenReady("ListButton");
    wait(1);
    tapOn("SubTab1");
    tapWhenReady("GachaButton");
    wait(1);
    EXPECT_TRUE(canTap("PlayButton"));
    // The floor's upper HUD is hidden while the window is open and has to return when it closes,
    // even though the window was reached through the management list.
    EXPECT_FALSE(the<stage1>().UpperUI->isShown());
    tapOn("GachaPop/PopItems/CloseButton");
    EXPECT_TRUE(the<stage1>().UpperUI->isShown());
}

TEST_F(CapsuleTest, TheDxDrawKeepsItsOddsAndItsGuarantee) {
    startOnFloor(SaveKind::Middle);
    // Animals 1 to 3 are owned, and 4 can be drawn from play 6 on.
    for (int animal = 4; animal <= Pro::BFISH_NUM; ++animal)
        status().setBCharStock(animal, 0);
    const int line = Pro::Instance().bCharaDatas[4].getLine;
    // The third case below needs this gap: two plays after its own line, 4 is still missing when 5
    // falls due, and the draw must then bring 4.
    ASSERT_EQ(Pro::Instance().bCharaDatas[5].getLine, line + 2);

    struct Case {
        int plays;
        double theme;
        double newcomer;
    };
    // Before the line, two themes and three owned animals share the draw, so a theme comes at 2 /
    // 5 = 0.4. After it there are six entries: a theme comes at 2 / 6, and an animal at 4 / 6, of
    // which 4 takes 0.3, or 0.2 in all. In the last case 4 is certain.
    for (const Case& odds : {Case{line - 1, 2.0 / 5, 0}, {line + 1, 2.0 / 6, 4.0 / 6 * 0.3}, {line + 2, 0, 1}}) {
        status().SetDxGachaPlayCnt(odds.plays);
        // At 4000 draws the standard deviation of a share is below 0.008, so the tolerance of
        // 0.025 is more than three deviations wide.
        constexpr int draws = 4000;
        double themes = 0;
        double newcomers = 0;
        for (int i = 0; i < draws; ++i) {
            // The loop relies on a draw changing neither the play count nor the stock; otherwise
            // the odds would shift between the first draw and the last.
            const DxPrize prize = drawDxPrize({0, 14}).value();
            if (prize.kind == DxPrize::Kind::Theme)
                ++themes;
            else if (prize.id == 4)
                ++newcomers;
            else
                ASSERT_LE(prize.id, 3);
        }
        EXPECT_NEAR(themes / draws, odds.theme, 0.025) << odds.plays;
        EXPECT_NEAR(newcomers / draws, odds.newcomer, 0.025) << odds.plays;
    }
}

// The Complete save has no theme left to win, and at a play count of -1 no animal is due either.
// The ticket may be taken only once the draw has yielded a prize.
TEST_F(CapsuleTest, APlayWithNothingToDrawKeepsItsTicket) {
    startOnFloor(SaveKind::Complete);
    status().SetDxGachaPlayCnt(-1); // a save that says so is refused, so only the status can
    openDx();
    tapOn("PlayButton_DX");
    EXPECT_FALSE(window().isPlaying);
    EXPECT_EQ(status().chicket(), 99);
}

TEST_F(CapsuleTest, TheFirstAnimalIsFramedByBothTutorialsEvenIfCloseIsTapped) {
    startOnFloor(SaveKind::Middle, [](MyData& save) {
        // An empty stock with both counters at zero brings up the capsule tutorial. It also leaves
        // no animal for a show, hence the DISABLE state checked below and AVAIL at the end.
        std::ranges::fill(save.bCharstocks, 0);
        save.dxGachaPlayCnt = save.dxGachaTutorialFlg = 0;
    });
    for (const char* line : {"Now that the main tank is ready", "is used to acquire"})
        read(line);
    ASSERT_TRUE(waitForText("Let's try our luck now!"));
    wait(1);
    tapOn("GachImg");
    EXPECT_EQ(status().DXGachaTutorialFlg(), 1);
    ASSERT_EQ(the<ShowController>().State(), SHOW_STATE::DISABLE);

    wait(0.5);
    EXPECT_TRUE(shows("Dolphin added!"));
    tapOn("PlayButton_DX");
    tapOn("GachaPop/PopItems/CloseButton");
    // The button already takes taps while its panel is still invisible. Such a tap must not end
    // the play, or the player would miss the new animal; the same button closes the panel further
    // down.
    tapWhenReady("NewPop_CloseButton");
    EXPECT_TRUE(window().isPlaying) << "the panel cannot be seen yet";
    EXPECT_FALSE(the<CurtainAnime>().isIdle());

    tapWhenReady("NewPop_PopItems/Window/ShareButton");
    wait(0.5);
    tapOn("GachaSharePop/PopItems/ShareButton");
    wait(0.2);
    EXPECT_TRUE(shareSheet().last()->text.ends_with("\rDolphin spotted!\r#kelpwick"));
    tapOn("GachaSharePop/PopItems/CloseButton");
    tapWhenReady("NewPop_CloseButton");

    for (const char* line : {"Congratulations!", "put on shows", "give it a try"})
        read(line);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(the<BFishContainer>().MainType(), 1);
    EXPECT_TRUE(the<CurtainAnime>().isIdle());
    EXPECT_EQ(the<ShowController>().State(), SHOW_STATE::AVAIL);

    // A second draw shows that the machine is usable again after both tutorials.
    openDx();
    tapOn("PlayButton_DX");
    EXPECT_TRUE(window().isPlaying);
}

// The money units are due at the same visit, and the fortune game comes after a minute without a touch.
TEST_F(CapsuleTest, TheDxTutorialPointsAtTheCapsuleUntilItIsTapped) {
    isInterruptedByAds = true;
    startOnFloor(SaveKind::Middle, [](MyData& save) {
        std::ranges::fill(save.bCharstocks, 0);
        save.dxGachaPlayCnt = save.dxGachaTutorialFlg = 0;
        // Makes the money units tutorial due as well. It has to hold back until the last capsule
        // line has been read, which the checks between the lines follow.
        save.unitTutFlg = 1;
    });
    const GachaTutorialPop& tutorial = the<GachaTutorialPop>();
    for (const char* line : {"Now that the main tank is ready", "is used to acquire"})
        read(line);
    ASSERT_TRUE(waitForText("Let's try our luck now!"));
    wait(1);
    // A tap beside the capsule must neither close the tutorial nor hide its arrow.
    tap({0, 0});
    wait(1);
    EXPECT_TRUE(tutorial.isOpen());
    EXPECT_TRUE(tutorial.Arrow->isVisible());

    // The limit of 70 seconds leaves room for the idle minute. After the interruption the tutorial
    // must stand as before, with its flag still 0, as only the tap on the capsule completes it.
    ASSERT_TRUE(waitForText("Goldfish Fortunes", 70));
    tapOn("InterAdMC/CloseButton");
    wait(1);
    EXPECT_TRUE(shows("Let's try our luck now!"));
    EXPECT_TRUE(tutorial.Arrow->isVisible());
    EXPECT_FALSE(shows("Money units"));
    EXPECT_EQ(status().DXGachaTutorialFlg(), 0);
    // The HUD moves with the window's edge.
    host().engine().setScreenSize({320, 720});
    wait(0.3);
    // The tutorial draws its own capsule over the real button, so the two positions have to stay
    // equal when the screen changes shape.
    EXPECT_EQ(tutorial.GachImg->worldPosition(), the<stage1>().GachaButton->worldPosition());

    tapOn("GachImg");
    wait(1);
    EXPECT_FALSE(tutorial.isOpen());
    EXPECT_TRUE(window().isOpen());
    EXPECT_EQ(status().DXGachaTutorialFlg(), 1);
    EXPECT_TRUE(window().DxGachaDisplay->isShown());
    tapOn("PlayButton_DX");
    ASSERT_TRUE(waitForText("To the tank!"));
    wait(1);
    tapOn("NewPop_CloseButton");
    for (const char* line : {"Congratulations!", "put on shows", "give it a try"}) {
        EXPECT_FALSE(shows("Money units"));
        read(line);
    }
    EXPECT_TRUE(waitForText("Money units"));
}

TEST_F(CapsuleTest, TheLastAnimalCompletesTheCollectionEvenIfCloseIsTapped) {
    startOnFloor(SaveKind::Complete, [](MyData& save) {
        save.bCharstocks[Pro::BFISH_NUM] = save.compFlg = 0;
        // After this many plays the one missing animal is overdue, so a single draw is sure to
        // bring it.
        save.dxGachaPlayCnt = 200;
    });
    openDx();
    tapOn("PlayButton_DX");
    tapOn("GachaPop/PopItems/CloseButton");
    // Long enough for an interstitial to be due.
    wait(35);
    tapOn("NewPop_CloseButton");
    // The video comes first and the completion pop has to open after it, so the interruption must
    // not swallow the pop.
    EXPECT_TRUE(waitUntil([] { return localAdNetwork().video().has_value(); }, 3));
    EXPECT_TRUE(waitUntil([&] { return the<stage1>().compPop->isOpen(); }));
}

TEST_F(CapsuleTest, EveryAnimalKeepsSwimmingWithinTheScreen) {
    startOnFloor(SaveKind::Middle);
    openWindow();
    NewAnimalStage& stage = the<NewAnimalStage>();
    for (int animal = 1; animal <= Pro::BFISH_NUM; ++animal) {
        stage.present(animal);
        // Gives the animal time to arrive and finish fading in, since its colour must be plain
        // white below.
        wait(5.5);
        const Rect before = stage.arrival->bounds();
        wait(0.4);
        const Rect body = stage.arrival->node().worldTransform().bounds(stage.arrival->bounds());
        // The drawn shape has to change within 0.4 seconds, which shows that the animation is
        // still running. The world bounds then have to fit the 640 units of the stage's width.
        EXPECT_NE(before.bottom(), stage.arrival->bounds().bottom()) << animal;
        EXPECT_GT(body.left(), -320) << animal;
        EXPECT_LT(body.right(), 320) << animal;
        EXPECT_EQ(stage.arrival->color(), Color::white()) << animal;
    }
}

TEST_F(CapsuleTest, ADuplicatePaysFifteenMinutesAndIsSavedAtThePress) {
    startOnFloor(SaveKind::Complete, [](MyData& save) { save.dxGachaPlayCnt = 0; });
    openDx();
    const double pay = status().getPERSEC() * 900;
    // With the purse emptied, what it holds after the press is the pay. The tolerance of 0.002 of
    // 900 seconds allows for 1.8 seconds of ordinary income.
    status().setMoney(0);
    tapOn("PlayButton_DX");
    EXPECT_NEAR(status().money() / pay, 1.0, 0.002);
    ASSERT_TRUE(waitForText("Dolphin!"));
    wait(1);
    // This first tap comes too early and must leave the pop open, so the amount can still be read;
    // the second tap closes it.
    tapOn("GachaGetPop/PopItems/CloseButton");
    wait(1.2);
    EXPECT_TRUE(shows(MyUtil::getMoneyFormatL5(pay))) << "it closed before its story was told";
    tapOn("GachaGetPop/PopItems/CloseButton");
    finishPlay();

    // Ends the game without an orderly quit, so the second Dolphin, the spent ticket and the
    // counted play must already be in the save.
    crash();
    launch();
    EXPECT_EQ(status().getBCharStock(1), 2);
    EXPECT_EQ(status().chicket(), 98);
    EXPECT_EQ(status().DxGachaPlayCnt(), 1);
}

TEST_F(CapsuleTest, EachThemeIsWonOnce) {
    startOnFloor(SaveKind::Complete, [](MyData& save) {
        save.dxGachaPlayCnt = 0;
        // Clears one theme in each of the two lists, which makes the count of 2 shown on the
        // window.
        save.tankThemesAvail[11] = save.bigTankThemesAvail[2] = 0;
    });
    openDx();
    EXPECT_EQ(window().UnlockCountText->text(), "2");
    EXPECT_FALSE(window().DX_CompMark1->isShown() || window().DX_CompMark2->isShown());

    // A multiset, so that a theme won twice would show up as an extra entry.
    std::multiset<std::string> won;
    // Themes come by chance, so it plays on until both have come.
    for (int play = 0; play < 12 || (won.size() < 2 && play < 90); ++play) {
        tapOn("PlayButton_DX");
        wait(5.5);
        if (const GachaGetPop& prize = the<GachaGetPop>(); prize.Acces->isVisible())
            won.insert(prize.A_GetText->text());
        tapOn("GachaGetPop/PopItems/CloseButton");
        finishPlay();
    }
    EXPECT_EQ(won, (std::multiset<std::string>{"Deep Sea received!", "New background: Pink Coral"}));
    EXPECT_TRUE(status().GetAvailThemeNoList().empty());

    tapOn("GachaPop/PopItems/CloseButton");
    openDx();
    EXPECT_EQ(window().UnlockCountText->text(), "0");
    EXPECT_TRUE(window().DX_CompMark1->isShown() && window().DX_CompMark2->isShown());
}

TEST_F(CapsuleTest, WithoutTicketsAVideoBringsThree) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { save.chicket = 0; });
    openDx();
    EXPECT_FALSE(canTap("PlayButton_DX"));
    tapOn("ChicketGetButton");
    wait(0.5);
    tapOn("ChicketADPop/PopItems/ADButton");
    ASSERT_TRUE(waitForText("You got 3"));
    tapWhenReady("ChicketADPop/PopItems/CloseButton");
    wait(0.6);
    EXPECT_TRUE(shows("×3"));
    EXPECT_TRUE(canTap("PlayButton_DX"));
    EXPECT_FALSE(canTap("ChicketGetButton"));
}

TEST_F(CapsuleTest, TheListNamesTheStockAndThePanelWhatComesNext) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { save.chicket = 150; });
    openDx();
    // Counts on the owned animals being numbered from 1 without gaps: with three owned, the next
    // one is 4. The panel speaks of number 4, while the list must end at number 3.
    const int next = static_cast<int>(status().GetAvailBFishList(false).size()) + 1;
    EXPECT_TRUE(shows(fmt::format("Get {} animal types for new stock!", Pro::Instance().bCharaDatas[next].relFishNum)));
    EXPECT_TRUE(shows("×99+"));
    tapOn("DetailButton");
    wait(0.5);
    EXPECT_TRUE(shows("Dolphin\nManta Ray\n"));
    EXPECT_TRUE(shows(Pro::Instance().GetBFishName(next - 1) + "\n"));
    EXPECT_FALSE(shows(Pro::Instance().GetBFishName(next)));
}

} // namespace
} // namespace kelp
