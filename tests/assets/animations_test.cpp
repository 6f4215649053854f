/*
 * Plays all the listed animation files in one scene, each by its file stem, then waits.
 */
#include "engine/animation/animation_player.h"
#include "engine/assets/assets.h"
#include "support/game_test.h"

namespace kelp {
namespace {

using Animations = GameTest;

TEST_F(Animations, EveryFileLoadsAndAllItsSpritesExist) {
    launchScene([](Node& scene) {
        const auto files = assets().list("animations");
        // An empty listing has to fail here, or the loop would check nothing and pass.
        ASSERT_FALSE(files.empty());
        for (const std::filesystem::path file : files)
            scene.addChild(file).add<AnimationPlayer>(file.stem().string()).play();
    });
    wait(1);
}

} // namespace
} // namespace kelp
