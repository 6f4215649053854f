/*
 * Runs an AnimationPlayer inside a whole engine, advanced frame by frame, and gathers the keys it
 * reports through a subscription made in the fixture. Animation files are written into a temporary
 * home that serves as the asset folder, so each must exist before a player is told to use it.
 */
#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "support/temporary_home.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using namespace testing;

class AnimationPlayerTest : public Test {
protected:
    AnimationPlayerTest() {
        writeFile(home.path() / "animations/door.anim", R"(part leaf
            animation open 0.5
              key 0 start
              key 0.25 half
            animation sway 0.1 loop)");
        player = sceneTree().root().addChild("Door").add<AnimationPlayer>("door:open");
        player->keyReached.subscribe(player, [this](const std::string& text) { keys.push_back(text); });
        // Drops what was logged during the setup, so that a test finds only its own failures.
        takeFailures();
    }

    void step(int frames) {
        while (frames-- > 0)
            game.step();
    }

    TemporaryHome home;
    Engine game{{.assetFolder = home.path()}};
    Handle<AnimationPlayer> player;
    std::vector<std::string> keys;
};

TEST_F(AnimationPlayerTest, AdvancesOnlyWhilePlayingAndVisible) {
    step(60);
    EXPECT_FALSE(player->isPlaying());
    // One run from frame 4: the 30 frames of half a second are over after 26 more, 25 + 1. The 120
    // frames spent paused or hidden do not count. The key at 0 lies before the starting point and
    // is not reported.
    player->play(1, 4);
    player->setPaused(true);
    step(60);
    EXPECT_TRUE(player->isPlaying());
    player->setPaused(false);
    player->node().hide();
    step(60);
    player->node().show();
    step(25);
    EXPECT_TRUE(player->isPlaying());
    step(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_THAT(keys, ElementsAre("half"));
}

TEST_F(AnimationPlayerTest, AListenerMaySwitchToALoop) {
    player->keyReached.subscribe(player, [this](const std::string&) {
        player->setAnimation("door:sway");
        player->play();
    });
    player->play();
    step(100);
    EXPECT_THAT(keys, ElementsAre("start"));
    EXPECT_TRUE(player->isPlaying());
    player->rewind();
    player->setPaused(false);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationPlayerTest, WhatIsMissingIsAFailureAndNeverKeepsTheGameWaiting) {
    player->setPartHidden("hinge", true);
    player->setPartInstance("leaf", "door:slam");
    player->cell("paints", "red");
    // The key lies at 0.9 seconds, yet a single frame suffices for the failure about its cell.
    writeFile(home.path() / "animations/bell.anim", "part a\nanimation ring 1\n a.cell 0.9=undrawn");
    player->setAnimation("bell:ring");
    step(1);
    player->setAnimation("window:open");
    player->play();
    EXPECT_FALSE(player->isPlaying());
    step(1);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("hinge"), HasSubstr("door:slam"), HasSubstr("red"),
                                            HasSubstr("undrawn"), HasSubstr("window.anim")));
}

} // namespace
} // namespace kelp
