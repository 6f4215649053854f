/*
 * Drives the overlay that skips time and plays fishing rounds by itself. Each test builds an
 * overlay in the current scene, pushes its buttons and reads the effect from the status, the
 * shared text or a file. In its default mode just the time skips work, while with isTimeOnly off
 * fishing and skips have to take turns. The last test relaunches to see that the save written this
 * way loads without resets.
 */
#include "presentation_test.h"

#include "data/pro.h"
#include "fishing/level_item.h"
#include "floor/idle_pop.h"
#include "frame/debug_build.h"
#include "presentation/balancing_overlay.h"

namespace kelp {
namespace {

class BalancingOverlay : public PresentationTest {
protected:
    using Achievement = Pro::ACHIEVEMENT_TYPE;

    // Above every pop, and so also above the one that a debug build has.
    TestUI& addOverlay() {
        return TestUI::build(SceneController::Instance().currentScene()->adLayer->addChild("Tools"), the<stage1>());
    }
    // The full path makes sure that the overlay built here is used, even when a debug build has
    // one with the same buttons.
    void push(const std::string& button) { use("Tools/TestUI/" + button); }
};

TEST_F(BalancingOverlay, SkipsTwoHoursAndBeginsADayOnEveryThirdSkip) {
    startOnFloor(SaveKind::Middle);
    EXPECT_EQ(canTap("Houchi2HButton"), isDebugBuild);
    addOverlay();
    push("TestFButton");
    // In the default mode the fishing button must do nothing.
    EXPECT_EQ(Pro::Instance().TestFishingCnt, 0);

    // A step of 1 marks the daily goal as collected. It survives two skips and falls back to 0 on
    // the third, when a new day begins.
    status().SetAchievementStep(true, Achievement::DAILY_SHOW, 1);
    const int heartCoins = status().smoney();
    push("Houchi2HButton");
    EXPECT_TRUE(the<HouchiPop>().isOpen());
    EXPECT_GT(status().smoney(), heartCoins);
    push("Houchi2HButton");
    EXPECT_EQ(status().GetAchievementStep(true, Achievement::DAILY_SHOW), 1);
    push("Houchi2HButton");
    EXPECT_EQ(status().GetAchievementStep(true, Achievement::DAILY_SHOW), 0);
    EXPECT_TRUE(shows("3,3"));

    push("SmoneyButton");
    ASSERT_TRUE(shareSheet().last());
    EXPECT_EQ(shareSheet().last()->text, status().GetLogStr());
    TestUI::textSave("one line");
    EXPECT_EQ(readFile(dataFolder() / "LogData.txt"), "one line\n");
}

TEST_F(BalancingOverlay, InFullModeFishingAndSkipsAlternate) {
    startOnFloor(SaveKind::PastOpening);
    addOverlay().isTimeOnly = false;
    // Fishing comes first in this mode, so a skip before it has no effect.
    push("Houchi2HButton");
    EXPECT_EQ(status().testHouchiCnt(), 0);

    push("TestFButton");
    // One push plays the first stage five times.
    EXPECT_EQ(status().GetFishingStagePlayCnt(1), 5);
    EXPECT_GE(status().GetHaveCharaCnt(), 3);
    EXPECT_GT(status().FishingLevel(), 1);
    waitUntilSettled();

    // A newly built overlay must still know that a skip is due, so this fishing push is refused
    // and the count stays at 5.
    addOverlay().isTimeOnly = false;
    push("TestFButton");
    EXPECT_EQ(status().GetFishingStagePlayCnt(1), 5);
    push("Houchi2HButton");
    EXPECT_EQ(status().GetAchievementValue(false, Achievement::MINI_GACHA), 3);
    push("TestFButton");
    // After the skip the next push adds ten rounds to the five, which makes 15.
    EXPECT_EQ(status().GetFishingStagePlayCnt(1), 15);
}

// The next start reads whatever the overlay wrote, as a player's save would be.
TEST_F(BalancingOverlay, ItsChangesLoadWithoutAReset) {
    startOnFloor(SaveKind::Middle, [](MyData& save) {
        // One level below the highest with a large store of experience, so that the fishing
        // reaches the top level and must stop there.
        save.fishingLevel = FishingLevelItem::highestLevel - 1;
        save.fishingExp = 100'000'000;
    });
    addOverlay().isTimeOnly = false;
    push("TestFButton");
    waitUntilSettled();
    addOverlay().isTimeOnly = false;
    push("Houchi2HButton");
    EXPECT_EQ(status().FishingLevel(), FishingLevelItem::highestLevel);
    EXPECT_EQ(status().FishingTutorialFlg(), Pro::FISHING_TUTORIAL_SKIPPED);

    relaunch();
    // No key was found that had to be reset at launch, and the level is still the highest.
    EXPECT_TRUE(status().resetsAtLaunch.keys.empty());
    EXPECT_EQ(status().FishingLevel(), FishingLevelItem::highestLevel);
}

} // namespace
} // namespace kelp
