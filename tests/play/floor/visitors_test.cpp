/*
 * Follows the visitors on the floor and at the main tank, and the heart coins they drop. Visitors
 * borrow viewing spots from the tanks and give them back, so the tests keep checking that borrowed
 * and free spots add up. Coins exist twice, as nodes in the pool of SmoneyManager and as a count
 * in the status. Most coin tests therefore compare both, after drops, taps, time away or the
 * collecting machine.
 */
#include "data/pro.h"
#include "engine/render/image.h"
#include "floor/collector_pop.h"
#include "floor/collector_tutorial_pop.h"
#include "floor/heart_coin_hint_pop.h"
#include "floor/heart_coins.h"
#include "floor/hud.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "floor/visitor.h"
#include "frame/main_engine.h"
#include "main_tank/big_tank.h"
#include "main_tank/crowd.h"
#include "support/floor_test.h"

#include <algorithm>
#include <set>

namespace kelp {
namespace {

class Visitors : public FloorTest {
protected:
    const std::vector<Handle<HitoManager>>& onTheFloor() const {
        return the<stage1>().HitoArea->get<HitoContainer>().visitors();
    }
    // Counts the visitors that are shown, as the container's list may also hold hidden ones.
    int atTheMainTank() const {
        return static_cast<int>(std::ranges::count_if(the<BHitoContainer>().visitors(),
                                                      [](const auto& visitor) { return visitor->node().isShown(); }));
    }

    int freeSpots() const {
        int spots = 0;
        // Places whose tank is not built hold an empty handle and add nothing.
        for (const Handle<TankManager>& tank : the<TankContainer>().tanks)
            spots += tank ? tank->GetEmptyNum() : 0;
        return spots;
    }

    bool isInsideATank(Vec2 feet) const {
        return std::ranges::any_of(the<TankContainer>().tanks, [&](const Handle<TankManager>& tank) {
            if (!tank)
                return false;
            const Vec2 at = feet - tank->node().position();
            // Measured from the tank's own position. Feet 100 to the side and level with it are
            // inside a middle tank, which reaches 242, but outside the others, which reach 97.
            return std::abs(at.x) < (tank->TankType() == TankManager::MIDDLE ? 242 : 97) && at.y > -8 && at.y < 166;
        });
    }
};

TEST_F(Visitors, WalkRoundTheTanksToSpotsOfTheirOwn) {
    startOnFloor(SaveKind::Middle);
    const TankContainer& floor = the<TankContainer>();
    ASSERT_EQ(std::ssize(onTheFloor()), 3 * floor.GetTankNum());

    std::set<std::pair<const HitoManager*, int>> visits;
    // 600 looks, half a second apart, follow the crowd for five minutes.
    for (int look = 0; look < 600; ++look) {
        wait(0.5);
        int lent = 0;
        for (const Handle<HitoManager>& visitor : onTheFloor()) {
            const Vec2 feet = visitor->node().position();
            ASSERT_FALSE(isInsideATank(feet)) << feet.x << ", " << feet.y;
            // A visitor holds its spot from the moment it is given one, so those still walking
            // there count too.
            lent += visitor->dp.has_value();
            if (visitor->dp && visitor->IsWait()) {
                // The spot is relative to its tank and the feet to the floor, hence the sum.
                const Vec2 spot = floor.GetTankManager(visitor->dispTankID)->node().position() + visitor->dp->position;
                ASSERT_NEAR(std::hypot(feet.x - spot.x, feet.y - spot.y), 0, 0.01);
                ASSERT_EQ(visitor->spriteObj->flipX, visitor->dp->dir == MyUtil::DIR::LEFT);
                visits.emplace(visitor.get(), visitor->dispTankID);
            }
        }
        // No spot may be lost or lent twice. Two visitors on the same spot would count as two lent
        // for one fewer free, and the sum would be one too high.
        ASSERT_EQ(lent + freeSpots(), std::ssize(floor.posList));
    }
    // The set keeps a visitor and a tank once, however often they meet, so visitors must average
    // more than three different tanks.
    EXPECT_GT(visits.size(), 3 * onTheFloor().size());

    step();
    const auto byY = [](const auto& visitor) { return visitor->node().y(); };
    // A lower y is nearer to the viewer, so the lowest visitor must be drawn over the highest.
    EXPECT_GT(std::ranges::min(onTheFloor(), {}, byY)->node().sorting(),
              std::ranges::max(onTheFloor(), {}, byY)->node().sorting());
}

TEST_F(Visitors, FillTheMainTanksSpotsForAShowAndGoHomeAfterIt) {
    startOnFloor(SaveKind::Middle);
    wait(20);
    EXPECT_GT(atTheMainTank(), 0);
    EXPECT_LE(atTheMainTank(), 5);

    tapOn("ShowButton");
    wait(30);
    EXPECT_EQ(atTheMainTank(), 27);
    EXPECT_LE(the<BigTankManager>().GetEmptyNum(), 5);
    EXPECT_FALSE(canTap("PresentBox"));

    wait(20);
    tapOn("ShowResultPop/PopItems/CloseButton");
    wait(60);
    EXPECT_LE(atTheMainTank(), 5);
    // With at most five of the show's 27 visitors left, at least 22 spots must have been given
    // back.
    EXPECT_GE(the<BigTankManager>().GetEmptyNum(), 22);
}

class HeartCoins : public FloorTest {
protected:
    SmoneyManager& pool() const { return the<SmoneyManager>(); }
    // Coins that are put away stay in the pool as hidden children, so the number of children would
    // be too high.
    int lying() const { return static_cast<int>(std::ranges::count_if(pool().node().children(), &Node::isShown)); }
    // With cleanTutFlg at 1 the machine's introduction stays away. A test that wants it passes 0.
    void startWithCoins(int count, int cleanTutFlg = 1) {
        startOnFloor(SaveKind::Middle, [=](MyData& save) {
            save.smoneyCointCnt = count;
            save.cleanTutFlg = cleanTutFlg;
        });
    }
    // Reads the line that is being typed, and taps it away.
    void read(std::string_view line) {
        ASSERT_TRUE(waitForText(line));
        tapWhenReady("TapArea");
    }
};

TEST_F(HeartCoins, AreDroppedOnceAMinuteAndComeBackWithThoseEarnedAway) {
    startWithCoins(3);
    EXPECT_EQ(lying(), 3);
    wait(150);
    const int dropped = lying();
    // Two minutes and a half bring two or three drops on top of the three coins, depending on
    // where in its minute the floor began.
    EXPECT_GE(dropped, 5);
    EXPECT_LE(dropped, 6);
    EXPECT_EQ(status().SmoneyCoinCnt(), dropped);

    away(240);
    wait(0.1);
    // Four minutes away earn four coins, the same rate as on the floor.
    EXPECT_EQ(lying(), dropped + 4);
    EXPECT_EQ(status().SmoneyCoinCnt(), dropped + 4);
}

// The clock may go back, as it does when summer time ends. That takes idle time away, but not the coins that were
// already lying on the floor.
TEST_F(HeartCoins, StayWhenTheClockGoesBack) {
    startWithCoins(3);
    away(-3600);
    away(120); // long enough for the floor to pay out the idle time
    wait(0.1);
    // At a coin a minute, two minutes away would make it five, but the clock still stands 3480
    // seconds before the start.
    EXPECT_EQ(lying(), 3);
    EXPECT_EQ(status().SmoneyCoinCnt(), 3);
}

TEST_F(HeartCoins, CoverAtMostHalfTheSpots) {
    startWithCoins(5000);
    const int half = static_cast<int>(the<TankContainer>().posList.size()) / 2;
    EXPECT_EQ(lying(), half);
    // The status is cut down with the floor, so the coins beyond half the spots are not kept for
    // later.
    EXPECT_EQ(status().SmoneyCoinCnt(), half);
}

TEST_F(HeartCoins, AreCollectedOnceByATapOrASwipeButNotDuringAShow) {
    startWithCoins(0);
    const int before = status().smoney();
    for (const float x : {-150.0f, -50.0f, 50.0f, 150.0f})
        pool().AddSmoney(7, {x, -130}, false);

    // The flag belongs to a shared instance, so it must be taken back before the taps that are
    // meant to count.
    Pro::Instance().ShowNow = true;
    tap({-150, -130});
    EXPECT_EQ(status().smoney(), before);
    Pro::Instance().ShowNow = false;
    tap({-150, -130});
    // The coin is still rising from the first tap and must not pay again: 7, not 14.
    tap({-150, -130});
    EXPECT_EQ(status().smoney(), before + 7);

    // The swipe passes the coins at -50, 50 and 150, and 3 times 7 on top of the first 7 makes 28.
    drag({-100, -130}, {200, -130});
    EXPECT_EQ(status().smoney(), before + 28);
    EXPECT_EQ(status().SmoneyCoinCnt(), 0);
    wait(1.6);
    EXPECT_EQ(lying(), 0);
}

TEST_F(HeartCoins, OneThatIsPutAwayAsItRisesIsNotHandedOutTwice) {
    startWithCoins(0);
    pool().AddSmoney(1, {0, -130}, false);
    tap({0, -130});
    // Puts the coin away in the middle of its rise, and the wait lets whatever is left of that
    // animation end.
    pool().ResetMoneys();
    wait(2);
    for (int count = 0; count < 12; ++count)
        pool().AddSmoney(1, {}, false);
    // Had the coin gone back into the pool twice, two of the twelve would share a node and 11
    // would be showing.
    EXPECT_EQ(lying(), 12);
}

TEST_F(HeartCoins, CanAllFlyToTheMiddleOfTheScreenFromAScrolledFloor) {
    startWithCoins(30);
    the<TankContainer>().MovableItems->setY(500);
    pool().SetCollectAnimation();
    wait(2.8);
    for (const auto& coin : pool().node().children())
        EXPECT_NEAR(std::hypot(coin->worldPosition().x, coin->worldPosition().y), 0, 0.01);
    EXPECT_EQ(lying(), 30);
}

TEST_F(HeartCoins, TheArrowOfTheMachinesIntroductionGoesAndComesWithItsBackdrop) {
    startWithCoins(21, 0);
    wait(1);
    auto& pop = the<CleanTutorialPop>();
    pop.SetArrowHideAnime(true);
    pop.SetArrowDispAnime(true); // Ignored while the other fade runs.
    wait(0.6);
    EXPECT_FALSE(pop.Arrow->isShown() || pop.BG->isShown());

    pop.SetArrowDispAnime(true);
    wait(0.6);
    EXPECT_TRUE(pop.Arrow->isShown() && pop.BG->isShown());
    EXPECT_EQ(pop.BG->alpha(), 1.0f);
    EXPECT_GT(pop.ArrowImage->y(), 0.0f);
}

TEST_F(HeartCoins, OnlyTheFirstOpensTheHint) {
    startOnFloor(SaveKind::PastOpening, [](MyData& save) { save.tutorialFlg = 1; });
    for (const float x : {0.0f, 100.0f})
        pool().AddSmoney(1, {x, -200}, false);
    tap({0, -200});
    read("picked up a Heart Coin.");
    read("train your animals.");
    read("severalfold!");
    read("as the director.");
    wait(1);
    tap({100, -200});
    // The second coin is collected like the first, but without the hint.
    EXPECT_EQ(status().SmoneyCoinCnt(), 0);
    EXPECT_FALSE(the<SMoneyHintPop>().isOpen());
}

TEST_F(HeartCoins, TheMachineIsIntroducedAndPaysHalfAsMuchAgain) {
    startWithCoins(21, 0);
    // The order matters, since read waits for its line and then taps it away to bring up the next.
    for (const char* line :
         {"wonderfully.", "Heart Coins?", "with this:", "for you!", "little time", "picked them up", "try it."})
        read(line);
    EXPECT_EQ(status().CleanTutFlg(), 1);

    tapWhenReady("CleanButton");
    const int before = status().smoney();
    wait(1);
    tapOn("DefItem/ADButton");
    int worth = 0;
    ASSERT_TRUE(waitUntil([&] {
        // The count is looked at again and again and its highest value kept, because the machine
        // empties the floor before AnimeItem appears, and a visitor may still drop a coin.
        worth = std::max(worth, status().SmoneyCoinCnt() * status().smoneyGetUnit);
        return the<CleanPop>().AnimeItem->isShown();
    }));
    // The half is rounded down: coins worth 21 pay 21 + 10 = 31.
    const int after = before + worth + worth / 2;
    EXPECT_EQ(status().smoney(), after);
    EXPECT_EQ(lying(), 0);

    ASSERT_TRUE(waitUntil([&] { return !the<CleanPop>().isPopAnimationNow; }));
    tapOn("CloseButton2");
    wait(1);
    EXPECT_FALSE(the<CleanPop>().isOpen());
    EXPECT_FALSE(canTap("CleanButton"));
    // The payment must have been saved by now, as a crash leaves no chance to do it later.
    crash();
    launch();
    EXPECT_EQ(status().smoney(), after);
}

// The lowest spots of the first screen lie under the lower bar and the fishing button's caption, and a scrolled hall
// brings others under the bars.
TEST_F(HeartCoins, LandWhereTheyCanBeSeenAndTapped) {
    startWithCoins(5000);
    const auto expectInSight = [&](const char* when) {
        const Rect screen =
            Rect::centered({}, {MainEngine::Instance().displayWidth, MainEngine::Instance().displayHeight});
        std::vector<Rect> covers;
        for (const char* name : {"LowerUI/Band", "LowerUI/Wave", "LowerUI/FishingButton/FB_Info", "LowerUI/BusButton",
                                 "LowerUI/GachaButton", "LowerUI/CleanButton", "LowerUI/CollectionButton",
                                 "UpperUI/ShowOffObj/Band", "UpperUI/ShowOffObj/Wave"}) {
            const Node& piece = the<stage1>().uiMng->node().at(name);
            // What is compared is the drawn area in world coordinates, which may be larger or
            // smaller than the node itself.
            covers.push_back(piece.worldTransform().bounds(piece.get<Visual>().bounds()));
        }
        for (const Node* coin : pool().node().children()) {
            // Cut to the screen, so the part of a coin beyond the edge does not count as covered.
            const Rect drawn = coin->worldTransform().bounds(coin->rect()).intersection(screen);
            for (const Rect& cover : covers)
                EXPECT_FALSE(coin->isShown() && drawn.overlaps(cover))
                    << when << ": a coin at " << coin->worldPosition().x << ", " << coin->worldPosition().y;
        }
    };
    expectInSight("dropped at the start");
    // Hiding the coins and resetting the count are separate steps, and the next part needs both to
    // start from zero.
    const auto clear = [&] {
        pool().ResetMoneys();
        status().SetSmoneyCoinCnt(0);
    };
    clear();
    wait(2400); // a coin a minute, from spots all over the hall
    // 2400 seconds are 40 minutes, and two coins fewer than that are let pass.
    EXPECT_GE(lying(), 38);
    expectInSight("dropped by visitors");

    clear();
    the<TankContainer>().MovableItems->setY(700);
    away(600);
    wait(0.1);
    EXPECT_EQ(lying(), 10);
    expectInSight("dropped on a scrolled hall");
}

} // namespace
} // namespace kelp
