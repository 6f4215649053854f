/*
 * Checks the main tank outside the show: its locked sign, its scenery for the themes, its bubbles,
 * the spots lent to viewers, and the redecoration of theme and companions. Most tests write a
 * save, enter the floor and then compare what the tank draws with what the status holds. These two
 * can differ for a while, because a choice in the redecoration changes the status at once but the
 * backdrop later. Through the management window the path is list button, main tank tab, dress
 * button, which openRedecoration takes.
 */
#include "engine/render/image.h"
#include "main_tank/big_tank.h"
#include "main_tank/bubbles.h"
#include "main_tank/companions.h"
#include "main_tank/redecoration_pop.h"
#include "management/management_window.h"
#include "support/floor_test.h"

#include <algorithm>
#include <set>

namespace kelp {

namespace {

class MainTankTest : public FloorTest {
protected:
    BigTankManager& tank() const { return the<BigTankManager>(); }
    // The sprite actually drawn, not the theme in the status, so a test can tell whether a choice
    // has reached the screen.
    std::string backdrop() const { return tank().scenery[SceneryPiece::Base].sprite().name(); }

    void openRedecoration() {
        tapWhenReady("ListButton");
        wait(1);
        the<UpGradeWindowMng>().SetMainTab(UpGradeWindowMng::MainTankTab);
        tapWhenReady("DressButton");
        wait(1);
    }

    // The pause lets the opened or changed window settle, so that the next push finds its button.
    void push(std::string_view button) {
        tapOn(button);
        wait(1);
    }
};

} // namespace

TEST_F(MainTankTest, TheLockedSignLeadsToFishing) {
    startOnFloor(SaveKind::PastOpening);
    // While the tank is locked, a drag must not scroll the floor; the position is compared
    // exactly.
    drag({0, -300}, {0, -100});
    EXPECT_EQ(tank().FloorObj->y(), 0.0f);

    tapWhenReady("UnrelObj_Button");
    EXPECT_TRUE(waitForText("Catch a new kind"));
    wait(1);
    tapOn("BTUnrelPop/PopItems/FishingButton");
    EXPECT_TRUE(waitForScene("Fishing"));
}

TEST_F(MainTankTest, TheSignAnswersWhenItAppearsLater) {
    startOnFloor(SaveKind::Middle);
    EXPECT_FALSE(canTap("UnrelObj_Button"));
    // The sign starts hidden in this save and is shown by hand, so its button must work even
    // though it was not there when the scene began.
    tank().UnrelObj->show();
    tapOn("UnrelObj_Button");
    EXPECT_TRUE(waitForText("Catch a new kind"));
}

TEST_F(MainTankTest, EveryThemeCoversTheGlassWithItsOwnLook) {
    startOnFloor(SaveKind::Complete);
    std::set<std::set<std::string>> looks;
    for (int number = 0; number <= static_cast<int>(THEME_TYPE::SHOW1); ++number) {
        SCOPED_TRACE(number);
        const auto theme = static_cast<THEME_TYPE>(number);
        tank().SetTheme(theme, false);
        const Image& base = tank().scenery[SceneryPiece::Base];
        // The base picture, after its own scale and offset, must fill the glass exactly, with
        // neither a gap nor an overhang.
        EXPECT_EQ(base.node().localTransform().bounds(base.bounds()), BigTankManager::glass);
        EXPECT_EQ(base.material == Material::Grey, theme == THEME_TYPE::SP9);
        EXPECT_EQ(tank().FishField1->isShown(), theme != THEME_TYPE::SHOW1);

        std::set<std::string> look;
        for (const Image* piece : base.node().parent()->findAllBelow<Image>())
            if (piece->node().isShown())
                look.insert(piece->sprite().name());
        // The visible sprite names form the look of a theme. The insertion fails if an earlier
        // theme had the same set, so a theme that draws another's scenery is caught.
        EXPECT_TRUE(looks.insert(look).second);
    }
}

TEST_F(MainTankTest, WhatTheSaveNamesButDoesNotExistIsLeftOut) {
    startOnFloor(SaveKind::Middle, [](MyData& save) {
        // SHOW1 is a real theme but not one to be worn from a save, and the other values name
        // nothing that exists. The tank must fall back to theme 0 and leave both accessories
        // hidden.
        save.bigTankTheme = static_cast<int>(THEME_TYPE::SHOW1);
        save.acce1Type = 5000;
        save.acce2Type = -3;
        save.bigTankCharaTypes = save.bigTankSubCharaTypes = {900, 0};
    });
    // The launch has told the player of the values that it reset.
    tapWhenReady("DamageNotice/PopItems/CloseButton");
    EXPECT_EQ(backdrop(), "main_tank_water");
    EXPECT_FALSE(tank().Acces[0]->node().isShown());
    EXPECT_FALSE(tank().Acces[1]->node().isShown());

    openRedecoration();
    EXPECT_TRUE(shows("Default"));
    EXPECT_EQ(status().bigTankTheme(), 0);
}

TEST_F(MainTankTest, BubblesRiseInTurnAndStartOver) {
    // A scene with nothing but the bubbles, so that no other part of the floor affects their
    // timing.
    launchScene([](Node& scene) { scene.addChild("Bubbles").add<BigTankBubble>(); });
    const auto showing = [this] {
        std::vector<int> numbers;
        for (int index = 0; index < the<BigTankBubble>().node().childCount(); ++index)
            if (the<BigTankBubble>().node().child(index).alpha() > 0.0f)
                numbers.push_back(index + 1);
        return numbers;
    };
    // The waits add up: the second look is at 15.25 seconds. The same ten bubbles as at 1 second
    // must show, so the cycle has begun again without drifting.
    for (const double seconds : {1.0, 14.25}) {
        wait(seconds);
        EXPECT_EQ(showing(), (std::vector{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    }
}

TEST_F(MainTankTest, LendsEachViewingSpotOnce) {
    startOnFloor(SaveKind::PastOpening);
    std::set<float> places;
    // The loop ends because a lent spot counts as taken. Places are told apart by their x, and 27
    // different ones must come out.
    while (!tank().IsFull())
        places.insert(tank().GetEmptyPos().position.x);
    ASSERT_EQ(places.size(), 27u);
    EXPECT_EQ(*places.begin(), -279.5f);

    // With the tank full, a spot at the origin is handed out instead of a failure. Giving it back
    // makes the count of empty spots 1.
    const DispPosition makeshift = tank().GetEmptyPos();
    EXPECT_EQ(makeshift.position, Vec2{});
    tank().ReleasePos(makeshift);
    EXPECT_EQ(tank().GetEmptyNum(), 1);
}

TEST_F(MainTankTest, ARedecorationIsKeptByOkAndUndoneByTheCross) {
    startOnFloor(SaveKind::Middle, [](MyData& save) {
        std::ranges::fill(save.bigTankThemesAvail, 0);
        // With themes 2 and 5 owned, the selector goes 0, 2, 5 and skips those between. Its arrows
        // cannot be tapped at either end.
        save.bigTankThemesAvail[2] = save.bigTankThemesAvail[5] = 1;
        save.bigTankTheme = 0;
    });
    openRedecoration();
    EXPECT_FALSE(canTap("ThemeSelector/LeftButton"));
    push("ThemeSelector/RightButton");
    push("ThemeSelector/RightButton");
    EXPECT_EQ(status().bigTankTheme(), 5);
    EXPECT_FALSE(canTap("ThemeSelector/RightButton"));
    push("MainChara_RButton");
    // The choices were already in the status, so the cross has to put back both the theme and the
    // main animal that were there when the window opened.
    push("BTChangePop/PopItems/CloseButton");
    EXPECT_EQ(status().bigTankTheme(), 0);
    EXPECT_EQ(status().GetBigTankCharaType(0), 2);

    push("DressButton");
    push("ThemeSelector/RightButton");
    push("BTChangePop/PopItems/DecideButton");
    // Not before the management window closes too.
    EXPECT_EQ(backdrop(), "main_tank_water");
    // Closing the management window is what redraws the tank. One press from theme 0 chose theme
    // 2, the first one owned.
    tap(the<UpGradeWindowMng>().CloseButton->worldPosition());
    EXPECT_EQ(backdrop(), "水槽_大_深海装飾a");

    relaunch();
    enterFloor();
    EXPECT_EQ(backdrop(), "水槽_大_深海装飾a");
}

TEST_F(MainTankTest, OpenedByItselfTheWindowRedrawsTheTank) {
    startOnFloor(SaveKind::Complete, [](MyData& save) { save.bigTankTheme = 0; });
    // With no management window underneath there is no later closing to wait for, so the decide
    // button must redraw the tank itself.
    the<BTChangePop>().ShowWindow();
    wait(1);
    push("ThemeSelector/RightButton");
    push("BTChangePop/PopItems/DecideButton");
    EXPECT_EQ(backdrop(), "水槽_大_サンゴ装飾a");
}

TEST_F(MainTankTest, CompanionsAreChosenFromThoseOwnedAndFree) {
    // Empties entries 3 to 6 of the stock, which leaves the choice short enough to run out.
    startOnFloor(SaveKind::Middle, [](MyData& save) { std::fill_n(save.charstocks.begin() + 3, 4, 0); });
    openRedecoration();
    push("SubCharaMini2/ChangeButton");
    push("Item1/SelectButton");
    push("SubCharaMini1/ChangeButton");
    // Companion 2 now swims in the second place and is no longer offered for the first, so the
    // list has shrunk to one item.
    EXPECT_FALSE(canTap("Item1/SelectButton"));
    push("Item0/SelectButton");
    EXPECT_EQ(status().GetBigTankSubCharaType(0), 1);
    EXPECT_EQ(status().GetBigTankSubCharaType(1), 2);

    push("SubCharaMini1/ChangeButton");
    // With 1 and 2 both in the tank nobody is left to choose, and the selection does not open at
    // all.
    EXPECT_FALSE(the<BigTankSubSelectPop>().isOpen());
}

} // namespace kelp
