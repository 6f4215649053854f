/*
 * Tests the management window as a whole: its four tabs, their lists and filters, what happens to
 * the main tank when the window closes, and the training of a rank. Three small tabs lead to
 * whichever tabs are not on show, so the same slot means different things depending on where the
 * window stands. Most tests adjust the save before the start, open the window and read its texts
 * and list ranges. Plain tapOn is used where something has to be seen or disturbed while an
 * animation is still running.
 */
#include "floor/attention_marks.h"
#include "frame/recycled_list.h"
#include "main_tank/big_tank.h"
#include "main_tank/show/curtain.h"
#include "management/fish_tab.h"
#include "management/main_tank_tab.h"
#include "management/rank_items.h"
#include "management/tanks_tab.h"
#include "management/training_pop.h"
#include "play/management/management_test.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace kelp {
namespace {

class ManagementWindow : public ManagementTest {
protected:
    std::string title() const { return window().MainTab->at("TitleText").get<Text>().text(); }
    std::string headerRank() const { return window().classManageItem->ClassText->text(); }
    bool showsTank(int tank) const { return shows(Pro::Instance().tankDataList[tank].tankName); }
};

TEST_F(ManagementWindow, SmallTabsLeadToTheOtherThreeAndItReopensOnTheRanks) {
    start(SaveKind::Middle, [](MyData& save) { save.chicket = 250; });
    // The base class holds the income at 0. It is let go here for the check of the income per
    // second.
    status().SetStopMoneyFlg(false);
    openWindow();
    EXPECT_EQ(window().PopItems_LI_ChicketText->text(), "250");
    EXPECT_EQ(window().PopItems_LI_PerSText->plainText(), money(status()._PERSEC_MONEY));

    // The slots keep the order Fish, Tanks, Main Tank, Souvenirs and leave out the tab on show.
    // Slot 1 is therefore the Main Tank when seen from the Tanks, and the Tanks when seen from the
    // Main Tank.
    for (const auto& [slot, tab] : {std::pair{0, "Tanks"}, {1, "Main Tank"}, {1, "Tanks"}, {2, "Souvenirs"}}) {
        tapAndSettle(fmt::format("SubTab{}", slot));
        EXPECT_EQ(title(), tab);
    }
    EXPECT_LT((window().attentionMarkS->node().worldPosition() - pointOf("SubTab0")).length(), 60);

    closeWindow();
    EXPECT_FALSE(window().isOpen());
    openWindow();
    EXPECT_EQ(title(), "Fish");
    EXPECT_TRUE(canTap("CharaListButton"));
}

TEST_F(ManagementWindow, EveryListTakesTheWheelOverAllThatItHolds) {
    start(SaveKind::Middle);
    openWindow();
    EXPECT_THAT(piecesThatKeepTheWheel(), testing::IsEmpty());
    openFirstRank();
    // The empty name checks the animal list that is already open. The slots that follow lead to
    // the tanks, the main tank and the souvenirs in turn.
    for (const char* tab : {"", "SubTab0", "SubTab1", "SubTab2"}) {
        if (*tab)
            tapAndSettle(tab);
        EXPECT_THAT(piecesThatKeepTheWheel(), testing::IsEmpty()) << tab;
    }
}

TEST_F(ManagementWindow, ANewSaveHasOneRankOneTankAndALockedMainTank) {
    start(SaveKind::PastOpening);
    openWindow();
    EXPECT_EQ(window().charaTab->rankScroll->Range, 1);
    EXPECT_TRUE(window().SubTabs[1]->at("Unrel").isShown());
    tapAndSettle("SubTab1");
    // The tap on the locked tab must leave the window where it was.
    EXPECT_EQ(title(), "Fish");
    tapAndSettle("SubTab0");
    EXPECT_EQ(window().tankTab->iScroll->Range, 1);
}

TEST_F(ManagementWindow, RanksOpenByATapAndTheArrowsWrap) {
    start(SaveKind::Complete, [](MyData& save) {
        // Animals 191 onwards make up rank 20, the last. It is left without animals but also
        // untrained, so the missing animals are the reason its training button must refuse.
        std::fill(save.charstocks.begin() + 191, save.charstocks.end(), 0);
        save.rankGradeList[20] = 1;
    });
    openWindow();
    // A drag that starts on the list must scroll it and not open the rank under the pointer.
    drag({0, -200}, {0, -100});
    wait(1);
    EXPECT_FALSE(canTap("BackButton"));
    tapAndSettle("Ranks/Content/2/CharaListButton");
    EXPECT_EQ(headerRank(), "D");
    // Ten animals make a rank, so the third row, Content/2, begins with animal 21.
    EXPECT_TRUE(shows(Pro::Instance().GetCharaName(21)));

    // From D the arrow goes to E and F and then wraps round to SP, the last rank.
    for (int i = 0; i < 3; ++i)
        tapOn("SortItem/LeftButton");
    EXPECT_EQ(headerRank(), "SP");
    EXPECT_TRUE(shows("No animals of this rank yet"));
    EXPECT_FALSE(canTap("GradeUpButton"));
    tapOn("SortItem/RightButton");
    EXPECT_EQ(headerRank(), "F");
    EXPECT_FALSE(canTap("GradeUpButton")) << "fully trained";

    tapAndSettle("BackButton");
    EXPECT_TRUE(canTap("CharaListButton"));
}

TEST_F(ManagementWindow, ChangingTabsDuringTheCrossFadeLeavesTheRanksShowing) {
    start(SaveKind::Middle);
    openWindow();
    // None of the first two taps waits, so the tab changes while the ranks are still fading out.
    // Coming back must find them fully opaque and not stuck partway.
    tapOn("CharaListButton");
    tapOn("SubTab0");
    tapAndSettle("SubTab0");
    EXPECT_TRUE(canTap("CharaListButton"));
    EXPECT_EQ(window().charaTab->RankList->alpha(), 1.0f);
}

TEST_F(ManagementWindow, TheTankFilterStepsFromTheLastGroupAndResetsAtOpening) {
    start(SaveKind::Middle, [](MyData& save) { save.charstocks[1] = 307; });
    openWindow();
    tapAndSettle("SubTab0");
    const Scroll2& list = *window().tankTab->iScroll;
    const int allTanks = list.Range;
    const StockDigits& stock = list.node().at("Content/0").findAllBelow<TankFishItem>().at(0)->stock;
    // A stock of 307 puts the 3 in the first digit and the 7 in the third.
    EXPECT_EQ(stock.Counts[0]->sprite().name() + stock.Counts[2]->sprite().name(), "CountImage_3CountImage_7");

    // One step left from the unfiltered list wraps to the last group, which has no tanks in this
    // save.
    tapOn("SortTankItem/LeftButton");
    EXPECT_EQ(list.Range, 0);
    tapOn("AllButton");
    EXPECT_EQ(list.Range, allTanks);
    tapOn("SortTankItem/RightButton");
    EXPECT_TRUE(showsTank(1));
    tapOn("SortTankItem/RightButton");
    // The second group spans two ranks: its first row has a tank of fish rank 3 and its last row
    // one of rank 4. Rows are counted from 1 here.
    for (const int row : {1, list.Range})
        EXPECT_EQ(Pro::Instance().tankDataList[window().GetTankIDByIdx(row)].fishRank, row == 1 ? 3 : 4);

    closeWindow();
    openWindow();
    EXPECT_EQ(list.Range, allTanks);
}

TEST_F(ManagementWindow, TheMainTankTabListsItsAnimalsInPairsAndMultipliesTheirBonus) {
    // Keeps animals 1 to 3 and empties the rest. Three animals in pairs need two rows.
    start(SaveKind::Middle, [](MyData& save) { std::fill(save.bCharstocks.begin() + 4, save.bCharstocks.end(), 0); });
    openWindow();
    tapAndSettle("SubTab1");
    EXPECT_EQ(window().bgTab->iScroll->Range, 2);
    EXPECT_EQ(std::ranges::count(texts(), "20%"), 3);
    // The bonuses multiply instead of adding up: 1.2 × 1.2 × 1.2 = 1.728, shown as 72%.
    EXPECT_EQ(window().bgTab->PerText->text(), "72%");
}

TEST_F(ManagementWindow, ClosingDrawsTheCurtainOnlyAfterAChangeAndAsksDuringAShow) {
    start(SaveKind::Complete, [](MyData& save) { save.bigTankTheme = 0; });
    BigTankManager& tank = the<BigTankManager>();
    const CurtainAnime& curtain = the<CurtainAnime>();
    for (const bool isChanged : {false, true}) {
        status().SetAcceType(1, 7);
        openWindow();
        if (isChanged)
            status().SetAcceType(1, 0);
        // Not closeWindow, whose wait would let the curtain get on with its run before the check.
        tapOn("LowerItems/CloseButton");
        EXPECT_EQ(curtain.isIdle(), !isChanged);
        EXPECT_TRUE(waitUntil([&] { return curtain.isIdle() && !window().isOpen(); }));
    }

    tank.SetTheme(THEME_TYPE::SHOW1, false);
    // The order matters: answering No leaves the show running, which the second round needs.
    // Answering Yes ends it.
    for (const bool stopsTheShow : {false, true}) {
        status().SetAcceType(1, 7);
        openWindow();
        status().setBigTankTheme(2);
        status().SetAcceType(1, 0);
        closeWindow();
        // The close button has only raised the question, so the window stays until it is answered.
        EXPECT_TRUE(window().isOpen());
        tapAndSettle(stopsTheShow ? "YesButton" : "NoButton");
        EXPECT_FALSE(window().isOpen());
        EXPECT_EQ(tank.IsShowAnimationNow(), !stopsTheShow);
        // With No the new theme is dropped and 0 returns, but the changed accessory stays in both
        // cases.
        EXPECT_EQ(status().bigTankTheme(), stopsTheShow ? 2 : 0);
        EXPECT_EQ(status().GetAcceType(1), 0);
    }
}

TEST_F(ManagementWindow, ATallScreenIsFilledWithRows) {
    // Has to be set before the start. The extra height must be filled with rows, so a tap near the
    // lower edge still opens a rank.
    options.screenSize = {480, 1120};
    start(SaveKind::Complete);
    openWindow();
    tap({0, -470});
    wait(0.6);
    EXPECT_EQ(headerRank(), "S");
}

TEST_F(ManagementWindow, TrainingCostsItsPriceOnceIsSavedAndStampsTheNewStar) {
    start(SaveKind::Middle);
    const int price = trainingPrice(1);
    // One heart short, so the first tap on the button must leave the grade at 2.
    status().setSmoney(price - 1);
    openWindow();
    const Node& mark = *window().node().findAllBelow<RankListItem>().at(0)->Mark;
    EXPECT_FALSE(mark.isShown());
    openFirstRank();
    tapAndSettle("ClassManageItem/Base/DefItem/GradeUpButton");

    const GradeUpPop& pop = the<GradeUpPop>();
    const Vec2 pay = pointOf("DefaultItem/GradeUpButton");
    tap(pay);
    EXPECT_TRUE(pop.GradeUpButton_unsel->isShown());
    EXPECT_EQ(status().GetRankGrade(1), 2);

    // Read before paying, as the income that one more grade would give. The header must show this
    // figure once the grade has risen.
    const double trainedIncome = status().GetRankSpec(1, 1);
    status().setSmoney(price);
    EXPECT_FALSE(pop.GradeUpButton_unsel->isShown());
    tap(pay);
    EXPECT_EQ(status().smoney(), 0);
    EXPECT_EQ(window().classManageItem->MoneyText->plainText(), money(trainedIncome));
    // Plenty of hearts, so a second tap during the animation could pay again. The grade of 3 after
    // the relaunch shows that it did not.
    status().setSmoney(9999);
    tap(pay);
    tapOn("DefaultItem/CloseButton");
    wait(7.5);
    tapOn("CloseButton_Comp");
    wait(1);
    // Stars are counted from 0, so grade 3 lights the third and leaves the fourth dark.
    EXPECT_TRUE(pop.Stars[2]->isVisible());
    EXPECT_FALSE(pop.Stars[3]->isVisible());

    tapAndSettle("CloseButton_Comp");
    tapAndSettle("BackButton");
    EXPECT_TRUE(mark.isVisible());
    crash();
    launch();
    enterFloor();
    EXPECT_EQ(status().GetRankGrade(1), 3);
}

} // namespace
} // namespace kelp
