/*
 * Covers the pop of a single tank: levelling the animal shown, swapping animals between tanks, and
 * which page is on show when it opens. A tank is opened by a tap on the floor, and its fish tab
 * leads on to the swap page, where choosing a candidate opens a question before anything changes.
 * The tests compare the figures shown with sums worked out from the status, and relaunch to see
 * that a swap was saved.
 */
#include "management/tank_pop.h"

#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "frame/infinite_scroll.h"
#include "management/swap_page.h"
#include "play/management/management_test.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

class TankPop : public ManagementTest {
protected:
    TankManagePop& pop() const { return the<TankManagePop>(); }

    // Tanks are numbered from 1 while the list starts at 0. The tap goes to a point on the floor,
    // so nothing may lie over the tank.
    void openTank(int tank) {
        tap(the<TankContainer>().tanks.at(tank - 1)->touchArea->worldPosition());
        wait(0.6);
    }
    // Needs the tank pop to be open already.
    void openSwapPage() {
        tapAndSettle("DefP_FishTab");
        tapAndSettle("DefP_FishTabDisplay/ChangeButton");
        wait(0.2);
    }
    // Adds up the current figure of each animal in the tank and formats the sum as the pop does,
    // so that the two can be compared as text.
    static std::string incomeOfTank(int tank) {
        double total = 0;
        for (const int animal : status().GetSetFish(tank))
            total += status().GetCharaSpec(animal, 0);
        return money(total);
    }
    static double priceOf(int animal, int level) { return Pro::Instance().charDatas.getData(animal).getCost(level); }
};

TEST_F(TankPop, BuysLevelsByTapAndByHoldForTheAnimalShown) {
    start(SaveKind::Middle);
    const int animal = status().GetSetFish(1).at(1);
    const int level = status().getCharSteps(animal);
    openTank(1);
    tapAndSettle("DefP_FishTab");
    // The display starts at the first animal, and one step right reaches the last. That is the
    // second in the tank, the one read above as at(1).
    EXPECT_FALSE(canTap("DefP_FishTabDisplay/LeftButton"));
    tapOn("DefP_FishTabDisplay/RightButton");
    EXPECT_FALSE(canTap("DefP_FishTabDisplay/RightButton"));

    // Exactly the price of one level, so the second tap finds no money and must change nothing.
    status().setMoney(priceOf(animal, level + 1));
    tapOn("DefP_FishTabDisplay/LevelUpButton");
    tapOn("DefP_FishTabDisplay/LevelUpButton");
    EXPECT_EQ(status().getCharSteps(animal), level + 1);
    EXPECT_EQ(status().money(), 0);

    double left = priceOf(animal, level + 10) * 10;
    status().setMoney(left);
    press(pointOf("DefP_FishTabDisplay/LevelUpButton"));
    wait(1.2);
    release();
    // The hold of 1.2 s buys three levels after the tapped one. The loop below depends on this
    // count, so the test stops here if it is wrong.
    ASSERT_EQ(status().getCharSteps(animal), level + 4);
    for (int bought = level + 2; bought <= level + 4; ++bought)
        left -= priceOf(animal, bought);
    EXPECT_EQ(status().money(), left);
    EXPECT_EQ(pop().TankAbiText->plainText(), incomeOfTank(1));
}

TEST_F(TankPop, SwapsTwoAnimalsWithCurrentFiguresAndSaves) {
    start(SaveKind::Middle);
    const int leaving = status().GetSetFish(1).at(1);
    const int coming = 2;
    const int otherTank = status().GetFishSetTank(coming);
    // If animal 2 already lived in tank 1, the swap would show nothing.
    ASSERT_NE(otherTank, 1);
    openTank(1);
    openSwapPage();
    tapOn("LeftItem2");
    tapAndSettle("Candidates/Content/0/SelectButton");
    // The first round backs out at the question, and the animal must still be in its tank.
    tapAndSettle("ChangeDecidePop/PopItems/CloseButton");
    tapAndSettle("FishChangePop/CloseButton");
    EXPECT_EQ(status().GetFishSetTank(leaving), 1);

    // Changed while the swap page is closed, so the page must not show the figures of its first
    // opening.
    status().setCharSteps(coming, 77);
    openSwapPage();
    EXPECT_TRUE(shows(money(status().GetCharaSpec(coming, 0))));
    tapOn("LeftItem2");
    tapAndSettle("Candidates/Content/0/SelectButton");
    EXPECT_TRUE(shows("Lv.77"));
    tapOn("ChangeDecidePop/PopItems/DecideButton");
    // A second tap must not swap them back.
    tapAndSettle("ChangeDecidePop/PopItems/DecideButton");
    EXPECT_EQ(the<FishChangePop>().leftItems.at(1)->NameText->text(), Pro::Instance().GetCharaName(coming));
    tapAndSettle("FishChangePop/CloseButton");
    // The total must follow the swap, and with it the new level 77.
    EXPECT_EQ(pop().TankAbiText->plainText(), incomeOfTank(1));

    crash();
    launch();
    EXPECT_EQ(status().GetFishSetTank(coming), 1);
    EXPECT_EQ(status().GetFishSetTank(leaving), otherTank);
}

// Candidates are chosen by a press, which a turn of the wheel is not: over one it scrolls the list.
TEST_F(TankPop, TheWheelOverACandidateScrollsTheListAndChoosesNothing) {
    start(SaveKind::Middle);
    openTank(1);
    openSwapPage();
    const Node& rows = *the<FishChangePop>().iScroll->targetObj;
    const float y = rows.y();
    wheel(pointOf("Candidates/Content/0/SelectButton"), -1);
    wait(2);
    // One notch moves the list by 110, within a tolerance of 3.
    EXPECT_NEAR(rows.y(), y + 110, 3);
    EXPECT_FALSE(the<ChangeDecidePop>().isOpen());
    EXPECT_THAT(piecesThatKeepTheWheel(), testing::IsEmpty());
}

TEST_F(TankPop, AlwaysOpensOnItsFirstPageAlone) {
    start(SaveKind::Middle);
    openTank(1);
    // The theme page and the swap page are both visited first, and the pop then closes because
    // another one opens, not by its own button. None of that may show when it opens for tank 2.
    tapAndSettle("DefP_TankTab_DUBtn");
    tapAndSettle("TankThemePop/CloseButton");
    openSwapPage();
    tapAndSettle("AchievementButton");
    EXPECT_FALSE(pop().isOpen());
    tapAndSettle("AchievementPop/PopItems/CloseButton");

    openTank(2);
    EXPECT_FALSE(shows("Swap animals"));
    EXPECT_TRUE(shows(Pro::Instance().tankDataList[2].tankName));
    EXPECT_TRUE(canTap("DefP_TankTab_DUBtn"));
    // A tap beside the pop's controls closes it.
    tap({0, 150});
    wait(0.4);
    EXPECT_FALSE(pop().isOpen());
}

TEST_F(TankPop, CannotBeUsedOrClosedInTheTutorial) {
    start(SaveKind::PastOpening);
    // Set before the tank is opened, since the pop is expected to open straight on the fish tab.
    pop().isTutorial = true;
    openTank(1);
    EXPECT_TRUE(pop().fishTabDisplay->node().isVisible());
    // The two ways to close the pop and the two ways to leave the fish display must all refuse a
    // tap.
    for (const char* name : {"DefPop/CloseButton", "ClearArea", "DefP_TankTab", "DefP_FishTabDisplay/ChangeButton"})
        EXPECT_FALSE(canTap(name)) << name;
}

} // namespace
} // namespace kelp
