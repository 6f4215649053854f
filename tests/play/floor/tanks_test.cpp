/*
 * Plays with the hall of tanks: how it is built, which animals swim where, and how it answers
 * taps, scrolling and themes. Tests shape the save before the floor starts, then read the nodes
 * and compare them with the status or with fixed positions. The hall moves by the y of
 * MovableItems, and several tests set it directly to bring a tank into view, giving the floor a
 * moment to follow before they look.
 */
#include "engine/common.h"
#include "floor/fish_container.h"
#include "floor/tank_container.h"
#include "floor/tank_decorations.h"
#include "floor/tank_manager.h"
#include "floor/tank_pops.h"
#include "support/floor_test.h"
#include "ui/amounts.h"
#include "ui/layers.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using testing::ElementsAre;
using State = Fish::FISH_STATE;

class Tanks : public FloorTest {
protected:
    TankContainer& floor() const { return the<TankContainer>(); }
    // Tank IDs start at 1 and the list at 0, so tank(1) is tanks.at(0). The tank must have been
    // built, since the handle is dereferenced unchecked.
    TankManager& tank(int tankID) const { return *floor().tanks.at(static_cast<std::size_t>(tankID - 1)); }

    std::vector<int> kindsIn(int tankID) const {
        std::vector<int> kinds;
        for (const Handle<Fish>& fish : tank(tankID).fishField->fishes)
            kinds.push_back(fish->GetFishType());
        return kinds;
    }

    // Hidden decorations are left out, because an earlier theme may leave its nodes behind in the
    // tree.
    std::vector<std::string> decorationsOf(int tankID) const {
        std::vector<std::string> names;
        for (const ItemSetting* item : tank(tankID).node().findAllBelow<ItemSetting>())
            if (item->node().isShown())
                names.push_back(item->node().get<Image>().sprite().name());
        return names;
    }
};

TEST_F(Tanks, AreBuiltInRowsUpToTheNextOneToOpen) {
    startOnFloor(SaveKind::PastOpening, [](MyData& save) { save.tankLevels[2] = save.tankLevels[4] = 2; });

    // Rows of two tanks and of one take turns, 260 apart: -105, -365, -625.
    const Vec2 slots[]{{-135, -105}, {135, -105}, {0, -365}, {-135, -625}, {135, -625}};
    for (int tankID = 1; tankID <= 5; ++tankID) {
        EXPECT_EQ(tank(tankID).node().position(), slots[tankID - 1]);
        // GetTankManager counts from 0 and gives null for a tank that is built but still locked,
        // here 3 and 5. That leaves tanks 1, 2 and 4 for GetTankNum.
        EXPECT_EQ(floor().GetTankManager(tankID - 1) == nullptr, tankID == 3 || tankID == 5) << tankID;
    }
    // The sixth place: tank 5 is the next to open, so nothing is built beyond it.
    EXPECT_FALSE(floor().tanks.at(5));
    EXPECT_EQ(floor().GetTankNum(), 3);
    EXPECT_EQ(floor().posList.size(), 18u);
}

TEST_F(Tanks, ShowCopiesByKindAndSizeAndByAnotherRuleAfterASwap) {
    startOnFloor(SaveKind::Complete, [](MyData& save) {
        // The index is the animal's kind and the value a tank ID, so kind 6 moves into tank 7.
        save.fishSetTankIDs[6] = 7;  // leaves a medium kind alone, and fills tank 7
        save.fishSetTankIDs[16] = 3; // leaves a large kind alone
    });

    EXPECT_THAT(kindsIn(1), ElementsAre(1, 5, 1, 5));
    EXPECT_THAT(kindsIn(2), ElementsAre(2, 2));
    EXPECT_THAT(kindsIn(3), ElementsAre(3, 4, 16, 3));
    EXPECT_THAT(kindsIn(7), ElementsAre(6, 13, 15));
    EXPECT_THAT(kindsIn(9), ElementsAre(18));

    // Nothing in the save changes here, yet tank 1 goes from two kinds to one and tank 7 from
    // three kinds to three copies of kind 6.
    floor().RefreshFishPositions();
    EXPECT_THAT(kindsIn(1), ElementsAre(1, 1));
    EXPECT_THAT(kindsIn(7), ElementsAre(6, 6, 6));
}

TEST_F(Tanks, KeepTheirAnimalsMovingInsideTheGlass) {
    startOnFloor(SaveKind::Middle);
    const Node& swimmer = tank(1).fishField->fishes.front()->node();
    const Vec2 start = swimmer.position();

    for (int second = 0; second < 40; ++second) {
        wait(1);
        for (int tankID = 1; tankID <= 5; ++tankID) {
            const Node& water = *tank(tankID).FishMask;
            // The position goes through world coordinates into those of the mask, so the check
            // holds wherever tank and hall stand. It covers the animal's position, not the edges
            // of its picture.
            for (const Handle<Fish>& fish : tank(tankID).fishField->fishes)
                ASSERT_TRUE(water.rect().contains(water.toLocal(fish->node().worldPosition()))) << tankID;
        }
    }
    // Animals that stood still would pass the loop above as well.
    EXPECT_NE(swimmer.position(), start);
}

TEST_F(Tanks, GiveUpViewingSpotsToFinds) {
    startOnFloor(SaveKind::Complete);

    // A find of two spots at the right end of a middle tank, and the one that hangs from the ceiling.
    const Vec2 origin = tank(6).node().position();
    EXPECT_EQ(tank(6).GetPosList().size(), 10u);
    // The hall's list holds floor coordinates, the tank's position plus the spot's offset. The
    // spot at 107.5 remains, while the one at 193.5 has gone to the find, which hangs at about
    // 172.
    EXPECT_THAT(floor().posList, testing::Contains(origin + Vec2{107.5f, -35}));
    EXPECT_THAT(floor().posList, testing::Not(testing::Contains(origin + Vec2{193.5f, -35})));
    EXPECT_NEAR(tank(6).ObjeSR->node().parent()->x(), 172, 3);
    EXPECT_TRUE(tank(85).Obje27->isShown());
    EXPECT_EQ(tank(85).GetPosList().size(), 12u);
}

TEST_F(Tanks, ShowTheirPresentIncomeEvenAfterBeingOffScreen) {
    startOnFloor(SaveKind::Middle);
    StatusManager& sm = status();
    const auto isUpToDate = [&](int tankID) {
        return tank(tankID).SpecText->text() == ui::moneyText(sm.GetTankSpeck(tankID));
    };
    ASSERT_FALSE(tank(12).node().isShown());

    sm.setCharSteps(1, 60);
    sm.setCharSteps(19, 60);
    EXPECT_TRUE(isUpToDate(1));
    // The text has to be out of date at this point, or the check after scrolling would prove
    // nothing about the refresh.
    ASSERT_FALSE(isUpToDate(12));

    // Scrolling brings tank 12 into view and tank 1 out of it, and the text must catch up within
    // 0.2 seconds.
    floor().MovableItems->setY(tank(12).restingScrollY());
    wait(0.2);
    EXPECT_TRUE(isUpToDate(12));
    EXPECT_FALSE(tank(1).node().isShown());
}

TEST_F(Tanks, OpenTheLockedHintOnATapButNotOnAHoldADragOrATurnOfTheWheel) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { save.tankLevels[3] = -1; });
    floor().MovableItems->setY(120);
    ASSERT_TRUE(waitUntil([&] { return canTap("Tank3/touchArea"); }));
    const auto& hint = the<TankUnreleasedPop>();

    const Vec2 point = pointOf("Tank3/touchArea");
    press(point);
    // Held for 0.4 seconds without moving, a press no longer counts as a tap.
    wait(0.4);
    release();
    EXPECT_FALSE(hint.isOpen());
    drag(point, point + Vec2{0, 90}, 0.15);
    EXPECT_FALSE(hint.isOpen());

    // Lets the movement from the drag die down, so that it does not add to the position set next.
    wait(3);
    floor().MovableItems->setY(120);
    wait(0.2);
    // The hall glides on by a notch's worth.
    wheel(pointOf("Tank3/touchArea"), -1);
    wait(2);
    EXPECT_FALSE(hint.isOpen());
    // One notch moves the hall by about 110, from 120 to 230.
    EXPECT_NEAR(floor().MovableItems->y(), 230, 3);

    floor().MovableItems->setY(120);
    wait(0.2);
    tapOn("Tank3/touchArea");
    wait(0.6);
    EXPECT_TRUE(shows("Catch this to open the tank!"));
    EXPECT_TRUE(hint.StageNameItem->isVisible());
    // The tap also scrolls the locked tank to the height at which the first row stands, y -105.
    EXPECT_FLOAT_EQ(tank(3).node().worldPosition().y, -105);

    tap({0, -300});
    wait(0.4);
    EXPECT_FALSE(hint.isOpen());
}

TEST_F(Tanks, WelcomeANewAnimalWhileTheOthersWait) {
    startOnFloor(SaveKind::Middle, [](MyData& save) { save.newGetList = {15}; });
    const auto& fishes = tank(7).fishField->fishes;
    // Kind 15 is there twice, at places 1 and 3, though it is listed as new once. The first copy
    // alone makes the entrance, on the layer TankFish2, and the second waits with the rest.
    ASSERT_THAT(kindsIn(7), ElementsAre(13, 15, 13, 15));

    ASSERT_TRUE(waitForText("NEW!", 5));
    EXPECT_FLOAT_EQ(tank(7).node().worldPosition().y, -105);
    EXPECT_FALSE(canTap("Tank7/touchArea"));
    for (const Handle<Fish>& fish : fishes) {
        EXPECT_EQ(fish->GetFishState(), fish == fishes[1] ? State::OUTER_MOVE : State::STOP);
        EXPECT_EQ(fish->node().sorting().layer, fish == fishes[1] ? layer::TankFish2 : layer::TankFish1);
    }

    // Once the entrance is over, the list of new animals is empty, the tank takes taps again and
    // the four swim on.
    wait(1.5);
    EXPECT_TRUE(canTap("Tank7/touchArea"));
    EXPECT_FALSE(status().IsNewGetExist());
    for (const Handle<Fish>& fish : fishes)
        EXPECT_EQ(fish->GetFishState(), State::MOVE);
}

// A picture that is missing fails the test by itself.
TEST_F(Tanks, CanWearEveryThemeAndHideWhatTheLastOneLeft) {
    startOnFloor(SaveKind::Middle);
    for (int theme = 0; theme <= 25; ++theme) {
        // One small tank and one middle tank. Themes 1 to 10 and 25 must show no decoration, and 0
        // and 11 to 24 at least one.
        for (const int tankID : {1, 3}) {
            tank(tankID).SetTheme(theme);
            EXPECT_EQ(decorationsOf(tankID).empty(), (theme >= 1 && theme <= 10) || theme == 25) << theme;
        }
    }
    // Theme 14 has a single decoration in a small tank, so anything left showing from theme 20
    // would make the list longer.
    tank(1).SetTheme(20);
    tank(1).SetTheme(14);
    EXPECT_THAT(decorationsOf(1), ElementsAre("水槽_小_サンゴ洞窟飾り"));
}

TEST_F(Tanks, TakeTheThemeThatIsChosenAmongTheUnlocked) {
    // Unlocked are 0, 11, 13, 15 and 18, but not the tank's own.
    startOnFloor(SaveKind::Middle, [](MyData& save) {
        save.tankThemes[1] = 12;
        save.tankThemesAvail[18] = 1;
    });
    // At the very edge of the glass.
    tap(pointOf("Tank1/touchArea") + Vec2{85, 0});
    wait(1);
    tapOn("DefP_TankTab_DUBtn");
    wait(1);
    EXPECT_TRUE(shows("Showpiece"));

    tapWhenReady("TankThemePop/RightButton");
    tapOn("TankThemePop/LeftButton");
    EXPECT_TRUE(waitForText("Rock Garden", 1));
    // Browsing changes the window and not the status: the tank keeps theme 12 until DecideButton
    // makes it 15.
    EXPECT_EQ(status().GetTankTheme(1), 12);

    tapOn("TankThemePop/DecideButton");
    EXPECT_EQ(status().GetTankTheme(1), 15);
    EXPECT_THAT(decorationsOf(1), ElementsAre("水槽_小_岩飾りc", "水槽_小_岩飾りa", "水槽_小_岩飾りb"));
}

} // namespace
} // namespace kelp
