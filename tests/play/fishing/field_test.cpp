/*
 * Checks how the field fills with animals, which of them bite and how the catch, hook and boat
 * behave. stock() fills a stage for a player some levels above it, while rate() applies a new
 * level to the animals already there; both wait until the comings and goings are over. swimming()
 * then lists the visible animals in slot order. Most tests work on the field directly, and the
 * last one rows the boat through the real buttons.
 */
#include "data/save/save_database.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "fishing/fishing_rod.h"
#include "platform/folders.h"
#include "support/fishing_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kelp {
namespace {

using testing::Each;
using State = FishF::FISH_F_STATE;

// Sets the field up directly, for levels and counters that would take many casts to reach.
class FieldTest : public FishingTest {
protected:
    void openField(SaveKind kind, const std::function<void(MyData&)>& adjust = {}) {
        startFishing(kind, adjust);
        field().node().show();
    }

    static int levelOf(int stageNo) { return Pro::Instance().GetFStageReqLevel(stageNo); }

    // With remake set, only the caught animals are replaced and the others stay, as happens
    // between two casts.
    void stock(int stageNo, int levelsAbove, bool remake = false, int playCount = 1) {
        field().SetFish(stageNo, levelOf(stageNo), levelOf(stageNo) + levelsAbove, playCount, remake);
        wait(1.1);
    }

    void rate(int stageNo, int levelsAbove, int playCount = 1) {
        field().SetLevelDiff(stageNo, levelOf(stageNo), levelOf(stageNo) + levelsAbove, playCount, State::MOVING);
        wait(1.1);
    }

    // Hidden animals are skipped, so an index in the result equals the slot only while the whole
    // field is visible.
    std::vector<int> swimming() const {
        std::vector<int> kinds;
        for (const auto& fish : field().fishes)
            if (fish->node().isShown())
                kinds.push_back(fish->GetFishType());
        return kinds;
    }

    void reelFromTheBottom() {
        field().StartFishing();
        field().StartReelDown();
        // The way down takes about 2.5 seconds, so the hook is at the bottom when it turns.
        wait(2.6);
        field().StartReelUp();
    }
};

// A stage shows eight animals plus one for each level above its own, up to twelve: 3 above gives
// 11, 1 above gives 9, and 5 above is capped at 12. Being below the stage's level still gives 8.
TEST_F(FieldTest, MoreAnimalsSwimInAsTheLevelRisesAndLeaveAsItFalls) {
    openField(SaveKind::Complete);
    stock(5, -3);
    EXPECT_EQ(swimming().size(), 8u);
    rate(5, 5);
    EXPECT_EQ(swimming().size(), 12u);
    rate(5, 0);
    EXPECT_EQ(swimming().size(), 8u);

    // Slots that a level-up has opened leave like any others.
    stock(5, 3, true);
    EXPECT_EQ(swimming().size(), 11u);
    rate(5, 1);
    EXPECT_EQ(swimming().size(), 9u);
}

TEST_F(FieldTest, TheAnimalListForetellsAStageAndLeavesTheFieldAlone) {
    openField(SaveKind::Complete);
    const std::vector<int> foretold = field().GetActiveFishList(6, levelOf(6), levelOf(6) + 2);
    // Stage 5 comes in between, so the foretold list cannot match just because the field already
    // held stage 6.
    stock(5, 4);
    stock(6, 2);
    EXPECT_EQ(swimming(), foretold);

    std::vector<int> kinds = foretold;
    std::ranges::sort(kinds, std::greater());
    kinds.erase(std::ranges::unique(kinds).begin(), kinds.end());
    // Asking for a player at level 1 must not disturb the field, which still has to report the
    // kinds of the earlier list, without repeats and from the highest number down.
    EXPECT_EQ(field().GetActiveFishList(6, levelOf(6), 1).size(), 8u);
    EXPECT_EQ(field().GetCurrentFishTypes(), kinds);
}

TEST_F(FieldTest, StageOneShowsItsFirstAnimalsOneAtATime) {
    // With 2 in stock and 3 not yet found, 3 is the one to show.
    openField(SaveKind::PastOpening, [](MyData& save) { save.charstocks[2] = save.dxGachaTutorialFlg = 1; });
    stock(1, 5);
    EXPECT_THAT(swimming(), Each(3));
}

TEST_F(FieldTest, RareAnimalsSwimDeepAndAreWaryOfANewcomersFirstCasts) {
    openField(SaveKind::Complete);
    // The first place in a stage's list that will not bite; 7 for none.
    const struct {
        // Wariness ends at three levels above the stage or at the fifth play. Before that, one
        // level above leaves places 0 to 3 willing to bite, and two levels above adds place 4.
        int levelsAbove, playCount, firstWary;
    } cases[] = {{1, 4, 4}, {2, 1, 5}, {3, 1, 7}, {0, 5, 7}};

    for (int stageNo = 2; stageNo <= Pro::FISHING_STAGE_NUM; ++stageNo) {
        const std::vector<int> animals = Pro::Instance().GetGettableFishList(stageNo);
        stock(stageNo, 4);
        for (const auto& [levelsAbove, playCount, firstWary] : cases) {
            stock(stageNo, levelsAbove, false, playCount);
            for (const auto& fish : field().fishes) {
                const auto place = std::ranges::find(animals, fish->GetFishType()) - animals.begin();
                // Slots repeat in groups of six. Lanes 0 to 2 hold places 0 to 3 of the list, lane
                // 3 holds places 2 to 4, and lanes 4 and 5 hold place 4 and beyond.
                const int lane = fish->fishFID % 6;
                EXPECT_GE(place, lane < 3 ? 0 : lane == 3 ? 2 : 4);
                EXPECT_LE(place, lane < 3 ? 3 : lane == 3 ? 4 : std::ssize(animals) - 1);
                EXPECT_EQ(fish->IsNonHit(), place >= firstWary) << "stage " << stageNo << ", place " << place;
            }
        }
    }
}

TEST_F(FieldTest, AMastersAnimalsGatherAtTheHookAndWaryOnesKeepClear) {
    openField(SaveKind::Complete);
    stock(2, 4);
    rate(2, 200);
    // Moved away from the middle, so that animals found near the hook must have followed it.
    field().Rod->setX(-200.0f);
    wait(10);
    const float hookX = field().fishingRod->GetActiveHookSet().worldPosition().x;
    for (const auto& fish : field().fishes)
        EXPECT_NEAR(fish->node().x(), hookX, 130.0f);

    for (const auto& fish : field().fishes)
        fish->SetLevelDiff(10, false, true);
    reelFromTheBottom();
    wait(5);
    EXPECT_TRUE(field().GetHitFishTypes().empty());
}

TEST_F(FieldTest, OnlyTheCaughtAnimalsAreReplacedAndThePileOutgrowsItsPlaces) {
    openField(SaveKind::Complete);
    stock(1, 50);
    for (int casts = 0; field().TotalFishNum() < 90; ++casts) {
        ASSERT_LT(casts, 60);
        // Keeps the old handles, so that a replaced animal can be told from one that stayed even
        // when both are of the same kind.
        const std::vector<Handle<FishF>> before = field().fishes;
        const std::vector<int> kinds = swimming();
        reelFromTheBottom();
        ASSERT_TRUE(waitUntil([&] { return !field().IsReelMoving(); }));
        field().ResetStat();
        stock(1, 50, true);

        for (std::size_t slot = 0; slot < before.size(); ++slot) {
            // A caught animal is moved below the rod's node, and its slot must get a new one. The
            // others must stay the very same objects.
            const bool wasCaught = before[slot]->node().isInside(*field().Rod);
            EXPECT_EQ(field().fishes[slot] != before[slot], wasCaught);
            EXPECT_TRUE(wasCaught || swimming()[slot] == kinds[slot]);
        }
    }
    // Animals beyond the places of the pile must still hang on the rod, so the nodes found there
    // match the total.
    EXPECT_EQ(std::ssize(field().Rod->findAllBelow<FishF>()), field().TotalFishNum());
}

TEST_F(FieldTest, AFullHookLosesSomeBitesOnlyUnderTheNewerBalancing) {
    for (const int gameVer : {1, 2}) {
        openField(SaveKind::Complete, [&](MyData& save) { save.gameVer = gameVer; });
        stock(1, 4);
        field().StartFishing();
        // Seventeen rounds over the twelve slots make 204 bites. Slot 12 does not exist, and its
        // bite must add nothing, as the exact count under version 1 shows.
        for (int bite = 0; bite < 204; ++bite)
            field().SetHit(bite % 12, 1);
        field().SetHit(12, 1);
        EXPECT_NEAR(field().GetHitFishTypes().size(), gameVer == 1 ? 204 : 144, gameVer == 1 ? 0 : 20);
        quit();
        // The next version has to start from a fresh save, not from the one this round leaves
        // behind.
        std::filesystem::remove(dataFolder() / SAVE_FILE_NAME);
    }
}

TEST_F(FieldTest, TheHookIsLitAtNightWhicheverRodIsUsed) {
    openField(SaveKind::Middle);
    // The hook set is looked up at each call, because changing the rod changes which set is
    // active.
    const auto isLit = [&] { return field().fishingRod->GetActiveHookSet().at("Hook/Light").isVisible(); };
    field().SetIsNight(true);
    field().SetRodType(true);
    EXPECT_TRUE(isLit());
    field().SetIsNight(false);
    field().SetRodType(false);
    EXPECT_FALSE(isLit());
}

// Frame by frame, a row to the left end, to the right end and back: the boat heads where it is rowed, its hull never
// jumps back or thins, the hook follows the rowing, and the whole boat stays on the stage, turning at the ends too.
TEST_F(FieldTest, TheBoatRowsBowFirstAndStaysWholeOnTheStage) {
    startFishing(SaveKind::Middle);
    enterStage(1);
    const Image& hull = field().Rod->at("Boat/Hull").get<Image>();
    const auto hullDrawn = [&] { return hull.node().worldTransform().bounds(hull.bounds()); };
    const auto hookX = [&] { return field().fishingRod->GetActiveHookSet().worldPosition().x; };
    const float hullWidth = hullDrawn().width;
    const float stepX = 150.0f * frameSeconds;
    for (const auto& [button, toLeft] :
         {std::pair{"PlayUI_LeftButton", true}, {"PlayUI_RightButton", false}, {"PlayUI_LeftButton", true}}) {
        const float way = toLeft ? -1.0f : 1.0f;
        float lastHook = hookX();
        float lastHull = hullDrawn().center().x;
        press(pointOf(button));
        // Four seconds at 150 units a second cover 600 units, more than the 340 between the two
        // ends, so the remaining frames check the boat while it is held at the end.
        for (int frame = 0; frame < 4 * stepsPerSecond; ++frame) {
            // The first pass looks at the boat right after the press, before any time has gone by.
            if (frame > 0)
                step();
            const Rect drawn = hullDrawn();
            const std::string at = fmt::format("{} frame {}", button, frame);
            // The boat must not turn by squeezing its picture through zero width.
            ASSERT_GE(drawn.width, hullWidth * 0.95f) << at;
            // A turn may shift the hull a little, as its flag goes to the other end.
            ASSERT_GE((drawn.center().x - lastHull) * way, -24.0f) << at;
            // In one frame the hook may move from nothing to two steps in the rowed direction, but
            // not backwards.
            ASSERT_LE(std::abs(hookX() - lastHook - way * stepX), stepX + 0.01f) << at;
            // The hull's origin lies under its bow.
            if (hookX() != lastHook)
                ASSERT_GT((hull.node().worldPosition().x - drawn.center().x) * way, 0.0f) << at;
            for (const Image* picture : field().Rod->findAllBelow<Image>()) {
                if (!picture->node().isVisible())
                    continue;
                const Rect all = picture->node().worldTransform().bounds(picture->bounds());
                ASSERT_GE(all.left(), -320.0f) << at << " " << picture->node().path();
                ASSERT_LE(all.right(), 320.0f) << at << " " << picture->node().path();
            }
            lastHook = hookX();
            lastHull = drawn.center().x;
        }
        release();
        wait(0.5);
        EXPECT_FLOAT_EQ(hookX(), way * 170.0f) << button;
    }
}

} // namespace
} // namespace kelp
