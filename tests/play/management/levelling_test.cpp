/*
 * Covers buying levels for animal 1 in three places: the strip on the floor, the row in the animal
 * list and the slot in a tank. The tests write level and money into the status, then press, hold,
 * slide or drag, and compare both with the prices from the game data. Income is held at 0 by the
 * base class, so the money left can be compared exactly. The window must be open, and the right
 * tab on show, before the row or slot button can be found.
 */
#include "floor/hud.h"
#include "frame/recycled_list.h"
#include "management/fish_tab.h"
#include "management/levelling_strip.h"
#include "play/management/management_test.h"

namespace kelp {
namespace {

// Each is the button of animal 1.
constexpr const char* stripButton = "UpGradeUI/LevelUpButton";
constexpr const char* rowButton = "Animals/Content/0/LevelUpButton";
constexpr const char* slotButton = "Tanks/Content/0/SmallItem/TankFishItem/LevelUpButton";

class Levelling : public ManagementTest {
protected:
    static int level() { return status().getCharSteps(1); }
    // The price of a level is looked up by the level reached, so going from 1 to 2 costs price(2).
    static double price(int toLevel) { return Pro::Instance().charDatas.getData(1).getCost(toLevel); }

    // A hold of 0 seconds is a plain tap. The two steps after the release let a purchase made on
    // release arrive before the caller looks.
    void hold(std::string_view button, double seconds) {
        press(pointOf(button));
        wait(seconds);
        release();
        step(2);
    }

    // From level 1, with too little money for the strip's extra levels.
    void expectHoldBuys(std::string_view button, double seconds, int levels) {
        SCOPED_TRACE(fmt::format("{} held for {} s", button, seconds));
        status().setCharSteps(1, 1);
        double left = 15 * price(2);
        status().setMoney(left);
        hold(button, seconds);
        EXPECT_EQ(level(), 1 + levels);
        // Three levels from level 1 cost price(2) + price(3) + price(4), taken off one by one.
        for (int bought = 1; bought <= levels; ++bought)
            left -= price(1 + bought);
        EXPECT_EQ(status().money(), left);
    }

    // Leaves the pointer pressed, so the caller must release it and can first move it back.
    void slideOff(std::string_view button) {
        const Vec2 point = pointOf(button);
        press(point);
        move(point - Vec2{200, 0});
        wait(1);
    }
};

TEST_F(Levelling, EachPlaceBuysInItsRhythmForExactlyThePrice) {
    start(SaveKind::PastOpening);
    // Seconds held and levels bought. On the strip 0.4 s still counts as one purchase, while 1.65
    // s makes five.
    for (const auto& [seconds, levels] : {std::pair{0.0, 1}, {0.4, 1}, {1.1, 3}, {1.65, 5}})
        expectHoldBuys(stripButton, seconds, levels);

    openWindow();
    openFirstRank();
    for (const char* button : {rowButton, slotButton}) {
        // The list and the tank share a rhythm that differs from the strip's, and the count does
        // not simply grow with time: 0.3 s buys two levels, 0.6 s one.
        for (const auto& [seconds, levels] : {std::pair{0.1, 1}, {0.3, 2}, {0.6, 1}, {1.3, 4}, {1.9, 6}})
            expectHoldBuys(button, seconds, levels);
        // Leads from the animals to the tanks, where the slot button is.
        tapAndSettle("SubTab0");
    }
}

TEST_F(Levelling, TheWheelScrollsTheAnimalsAndBuysNothing) {
    start(SaveKind::Middle);
    openWindow();
    openFirstRank();
    const double money = status().money();
    const int levelBefore = level();
    const Node& rows = *the<CharaList>().iScroll->targetObj;
    const float y = rows.y();
    wheel(pointOf(rowButton), -3);
    wait(2);
    // One notch moves a list by 110, so three move it by 330. The tolerance allows for the scroll
    // not coming to rest on the exact value.
    EXPECT_NEAR(rows.y(), y + 330, 3);
    EXPECT_EQ(level(), levelBefore);
    EXPECT_EQ(status().money(), money);
}

TEST_F(Levelling, TheStripWaitsGreyForMoneyAndThenBuysAtOnce) {
    start(SaveKind::PastOpening);
    const Image& face = the<UpGradeUI>().node().at("LevelUpButton").get<Image>();
    // One short of the price, so the press below finds the button grey and must buy nothing.
    status().setMoney(price(2) - 1);
    press(pointOf(stripButton));
    wait(0.3);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(face.material, Material::Grey);

    // The pointer is still down from the press above. The face changes as soon as the money does,
    // and the purchase follows in the next step without a new press.
    status().setMoney(price(2));
    EXPECT_EQ(face.material, Material::Normal);
    step();
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(status().money(), 0);
    EXPECT_TRUE(shows("Lv.2"));
    EXPECT_EQ(face.material, Material::Grey);
}

TEST_F(Levelling, TheStripBuysInBulkAndGivesWayWhenNothingIsLeft) {
    start(SaveKind::Complete, [](MyData& save) {
        // Animal 1 lacks 20 levels to the top level of 100 and animal 2 lacks one, so 21 can be
        // bought in all.
        save.charsteps[1] = 80;
        save.charsteps[2] = 99;
        save.money = 1e150;
    });
    const auto bought = [] { return level() - 80 + status().getCharSteps(2) - 99; };
    press(pointOf(stripButton));
    wait(1.65);
    // With too little money for extra levels the same 1.65 s buys 5. Here it buys 14, and one more
    // second uses up the remaining 7.
    EXPECT_EQ(bought(), 4 + 10);
    wait(1);
    EXPECT_EQ(bought(), 21);
    EXPECT_TRUE(the<BaseUIManager>().UGMaxCover->isVisible());
}

TEST_F(Levelling, LeavingAButtonBuysOnceInATankAndNeverInTheAnimalList) {
    start(SaveKind::Middle);
    openWindow();
    openFirstRank();
    slideOff(rowButton);
    release();
    EXPECT_EQ(level(), 20);

    tapAndSettle("SubTab0");
    // The press leaves the slot button, comes back and is released there, which together must make
    // one purchase and not two.
    slideOff(slotButton);
    move(pointOf(slotButton));
    release();
    EXPECT_EQ(level(), 21);
}

TEST_F(Levelling, DraggingAListByAButtonBuysNothing) {
    start(SaveKind::Middle);
    openWindow();
    openFirstRank();
    const Vec2 point = pointOf(rowButton);
    press(point);
    // The pointer moves in several steps, as a finger would, and then rests for a second. Once the
    // press has become a scroll, that rest must not count as a hold.
    for (const float up : {20.0f, 40.0f, 55.0f})
        move(point + Vec2{0, up});
    wait(1);
    release();
    EXPECT_EQ(level(), 20);
}

TEST_F(Levelling, NothingIsChargedBeyondTheTopLevel) {
    start(SaveKind::Middle);
    openWindow();
    openFirstRank();
    for (const char* button : {rowButton, slotButton}) {
        status().setCharSteps(1, 99);
        // The money would pay for four levels and 0.3 s is long enough for two, so nothing but the
        // top level stops the second purchase.
        status().setMoney(4 * price(100));
        hold(button, 0.3);
        EXPECT_EQ(level(), 100);
        EXPECT_EQ(status().money(), 4 * price(100) - price(100));
        EXPECT_TRUE(shows("MAX"));
        tapAndSettle("SubTab0");
    }
}

TEST_F(Levelling, WhatWasHiddenShowsAndChargesTheLevelOfNow) {
    start(SaveKind::Middle);
    openWindow();
    openFirstRank();
    closeWindow();

    Node& strip = the<UpGradeUI>().node();
    strip.hide();
    // The level changes while the strip is hidden, so showing it has to refresh the text.
    status().setCharSteps(1, 5);
    strip.show();
    EXPECT_TRUE(shows("Lv.5"));

    status().setCharSteps(1, 40);
    // Exactly the price of level 41. Had the row kept the price of an earlier level, the balance
    // would not end at 0.
    status().setMoney(price(41));
    openWindow();
    openFirstRank();
    EXPECT_TRUE(shows("Lv.40"));
    EXPECT_TRUE(shows(money(price(41))));
    tapOn(rowButton);
    EXPECT_EQ(level(), 41);
    EXPECT_EQ(status().money(), 0);
}

} // namespace
} // namespace kelp
