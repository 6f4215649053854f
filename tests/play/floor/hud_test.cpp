/*
 * Checks what the floor shows around the tanks: amounts, gauges, attention marks, the show layer,
 * the scrolling hall and the snow. Most tests change the values in status() directly and then read
 * the labels and nodes, which have to follow without being told. Time passes either by wait, with
 * the game running, or by away, with the player gone, and timers must advance in both cases.
 */
#include "data/pro.h"
#include "engine/text/text.h"
#include "floor/attention_marks.h"
#include "floor/fever_label.h"
#include "floor/floor_effects.h"
#include "floor/floor_object_manager.h"
#include "floor/hud.h"
#include "floor/idle_pop.h"
#include "floor/money_display.h"
#include "floor/tank_container.h"
#include "frame/scroll.h"
#include "frame/sound_manager.h"
#include "support/floor_test.h"

namespace kelp {
namespace {

class Hud : public FloorTest {
protected:
    // These look the object up at each call, so no reference is kept from an earlier scene.
    stage1& floor() const { return the<stage1>(); }
    BaseUIManager& hud() const { return the<BaseUIManager>(); }
    FloorObjectManager& hall() const { return the<FloorObjectManager>(); }
};

TEST_F(Hud, WritesTheAmounts) {
    // The decimals are written smaller and the unit is coloured. The income in the next line keeps
    // one size and colours just the unit.
    EXPECT_EQ(stage1::GetRichTextWithUnitMainMoney("5.00Zb"), "5<size=21>.00<color=#FCEE21>Zb</color></size>");
    EXPECT_EQ(stage1::GetRichTextWithUnitPers("12.34A"), "12.34<color=#FCEE21>A</color>");

    startOnFloor(SaveKind::PastOpening, [](MyData& save) {
        save.chicket = 99;
        save.gem = 100;
    });
    EXPECT_EQ(floor().ChicketDisplay_MoneyText->text(), "99");
    // 99 is the largest amount written out, so 100 turns into "99+".
    EXPECT_EQ(floor().DiaDisplay_MoneyText->text(), "99+");
    EXPECT_EQ(floor().MainMoneyDisplay_PerSText->plainText(), "1.00A");

    const double before = status().money();
    wait(20);
    // Twenty seconds at 1000 a second. The tolerance allows for a little over one second more or
    // less.
    EXPECT_NEAR(status().money() - before, 20'000, 1100);
    // Halves go to the even thousand: 2500 is shown as 2000, but 3500 as 4000.
    for (const auto& [money, shown] : {std::pair{2500.0, 2000.0}, {3500.0, 4000.0}}) {
        status().setMoney(money);
        EXPECT_EQ(displayedMoney(), shown);
    }
}

TEST_F(Hud, TheMiniMachineRefillsWhenItsGaugeHasRunDown) {
    startOnFloor(SaveKind::Middle);
    status().setGachaCnt(0);
    status().SetGachaCoolTime(150'000);
    wait(1);
    EXPECT_TRUE(floor().GachaGuage->isVisible());
    EXPECT_NEAR(floor().GachaGuage_Bar->y(), -39.5f, 0.6f);
    EXPECT_FALSE(hud().GachaButton_Mini->isShown());

    // As long as the whole cool time of 150,000 milliseconds, so the machine is full again on
    // return and its gauge gives way to the button.
    away(150);
    wait(1.5);
    EXPECT_EQ(status().gachaCnt(), 3);
    EXPECT_FALSE(floor().GachaGuage->isVisible());
    EXPECT_TRUE(hud().GachaButton_Mini->isShown());
}

TEST_F(Hud, TheBusCannotBeTappedUntilItsWaitIsOver) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { save.busCoolTime = 65'000; });
    EXPECT_FALSE(canTap("BusButton"));
    // Six seconds into the wait of 65. The minute away that follows is more than what is left.
    EXPECT_TRUE(waitForText("00:59"));
    away(60);
    wait(1);
    EXPECT_TRUE(canTap("BusButton"));
}

TEST_F(Hud, MarksFollowThePlayersMeansEvenWhileHidden) {
    startOnFloor(SaveKind::Middle);
    auto& marks = the<AttentionMarkMS>();
    // Items and ranks are put beyond any purchase first, so the next stage is all that the money
    // can still buy.
    for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item)
        status().SetBonusItemStat(item, -1);
    for (int rank = 1; rank <= Pro::RANK_NUM; ++rank)
        status().SetRankGrade(rank, 10);
    status().setSmoney(StatusManager::SMONEY_MAX);
    status().setMoney(*nextStageCost());
    EXPECT_FALSE(marks.node().isShown());
    EXPECT_TRUE(hud().FishingButton_Amark->isShown());

    // One rank drops below its last grade, which makes an upgrade affordable and lights the first
    // mark.
    status().SetRankGrade(1, 9);
    EXPECT_TRUE(marks.MarkS->isVisible() && marks.Base1->isVisible());
    const double souvenirCost = Pro::Instance().bonusItems[1].relCost;
    // The price of the souvenir does not reach that of the next stage, so the mark on the fishing
    // button goes out while the one for the souvenir comes on.
    status().setMoney(souvenirCost);
    status().SetBonusItemStat(1, 0);
    EXPECT_TRUE(marks.MarkM->isVisible() && marks.Base2->isVisible());
    EXPECT_FALSE(hud().FishingButton_Amark->isShown());

    // Both amounts now fall just short, and neither mark may stay.
    status().setMoney(souvenirCost * 0.99);
    status().setSmoney(Pro::Instance().gradeUpCostDatas[1].GetCost(9) - 1);
    EXPECT_FALSE(marks.node().isShown());
}

TEST_F(Hud, TheIncomeCountsUpToTheShowsMultiplierInOneSecond) {
    startOnFloor(SaveKind::PastOpening);
    status().isShowNow = true;
    status().curShowBonus = 20;
    the<stage1>().SetPerSAnime();
    // Set after the animation has started from 20, so the count has to head for the new value.
    // Halfway through its second it shows 20 + (80 - 20) / 2 = 50.
    status().curShowBonus = 80;
    // std::stod stops at the first character that is no part of a number, so the unit and its
    // markup do no harm.
    const auto shown = [&] { return std::stod(the<stage1>().MainMoneyDisplay_PerSText->text()); };
    wait(0.5);
    EXPECT_NEAR(shown(), 50, 2);
    wait(1.1);
    EXPECT_EQ(shown(), 80);
}

TEST_F(Hud, TheShowLayerReplacesTheButtonsAndGivesThemBack) {
    startOnFloor(SaveKind::Middle);
    hud().SetShowMode(true);
    EXPECT_FALSE(canTap("FishingButton"));
    // The multiplier is cut and not rounded: 20.9 is shown as ×20.
    status().curShowBonus = 20.9;
    hud().SetShowUpAnime();
    wait(1);
    EXPECT_TRUE(shows("×20"));
    EXPECT_FALSE(canTap("SettingButton"));

    // The layer is faded out before the mode is left, and the buttons get their second to come
    // back.
    hud().SetMainUIOff();
    wait(1);
    hud().SetShowMode(false);
    wait(1);
    EXPECT_FALSE(shows("×20"));
    EXPECT_EQ(hud().MainMoneyObj->alpha(), 1.0f);
    EXPECT_TRUE(canTap("FishingButton") && canTap("SettingButton"));
}

TEST_F(Hud, MovesApartInATallWindow) {
    // Set before the start, so the layout is built for the tall window from the beginning. The
    // upper and lower parts then move by equal amounts in opposite directions.
    options.screenSize = {1080, 2400};
    startOnFloor(SaveKind::PastOpening);
    EXPECT_NEAR(floor().UpperUI->y(), 80.1f, 0.1f);
    EXPECT_NEAR(floor().LowerUI->y(), -80.1f, 0.1f);
}

TEST_F(Hud, ANewGameStartsOnABareStillFloorAndPaysNothingForTheTitle) {
    launch();
    enterFloor();
    EXPECT_EQ(status().money(), 0);
    EXPECT_FALSE(hud().node().isShown());
    EXPECT_FALSE(floor().TouchCover->isShown());
    EXPECT_EQ(SoundManager::Instance().volumeBGM.vol, 0.5f);
    // With the upper limit at 0 the hall cannot be scrolled up until ShowNormal raises it to 100.
    EXPECT_EQ(hall().scroll->MAX_Y, 0);

    floor().ShowTutorialType1();
    wait(1.1);
    EXPECT_TRUE(hud().MainMoneyObj->isVisible());
    // This step of the tutorial reveals the money alone. The lower buttons stay hidden.
    EXPECT_FALSE(hud().LowerUI->isVisible());

    floor().ShowNormal();
    wait(1.1);
    EXPECT_TRUE(hud().FB_Info->isVisible());
    EXPECT_NE(hud().FB_Info_MoneyText->text(), "");
    EXPECT_EQ(SoundManager::Instance().volumeBGM.vol, 1.0f);
    EXPECT_EQ(hall().scroll->MAX_Y, 100);
}

TEST_F(Hud, TheIdlePopComesBeforeNewAnimalsArrive) {
    writeSave(SaveKind::Middle, [](MyData& save) { save.newGetList = {1}; });
    // The clock moves between the writing of the save and the launch, so the game takes the hour
    // for an absence and has something to pay.
    clock.advance(std::chrono::hours(1));
    launch();
    enterFloor();
    wait(5);
    EXPECT_FALSE(floor().tc->newStartCondiEnd);
    tapOn("HouchiPop/PopItems/Body/CloseButton");
    // The arrival of the new animal is held back until the window is closed, then has one second
    // to be let through.
    EXPECT_TRUE(waitUntil([&] { return floor().tc->newStartCondiEnd; }, 1));
    EXPECT_TRUE(waitUntil([&] { return canTap("FishingButton"); }));
}

TEST_F(Hud, TheFloorDragsAndStaysUnderTheScreenAfterAJump) {
    startOnFloor(SaveKind::Complete);
    drag({0, -100}, {0, 200});
    // The drag covers 300 units. The lower bound leaves some room for the start of the gesture.
    EXPECT_GT(hall().MovableItems->y(), 250);
    wait(5);
    for (const float y : {hall().scroll->MAX_Y, hall().scroll->MIN_Y}) {
        // Jumps to both ends of the scroll range. However far that is, a single step has to bring
        // the repeating background back to an offset above 0 and up to one period.
        hall().MovableItems->setY(y);
        step();
        const float offset = hall().BG->worldPosition().y;
        EXPECT_TRUE(offset > 0 && offset <= FloorObjectManager::backgroundPeriod) << offset;
    }
    EXPECT_EQ(hall().Entrance->y(), floor().tc->LowestY() + 55);
}

TEST_F(Hud, SnowFallsInTwoSheetsThatStartInTurn) {
    launchScene([](Node& scene) { SnowAnimation::build(scene); });
    const auto& sheets = the<SnowAnimation>().Objs;
    wait(4.9);
    EXPECT_EQ(sheets[1]->alpha(), 1.0f);
    EXPECT_EQ(sheets[2]->alpha(), 0.0f);
    wait(5.1);
    // Ten seconds in, the second sheet is halfway down from 337 to -310, which is 13.5.
    EXPECT_NEAR(sheets[2]->y(), (337 - 310) / 2.0f, 4);
    EXPECT_EQ(sheets[0]->alpha(), 0.0f);
}

} // namespace
} // namespace kelp
