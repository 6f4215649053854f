#include "benchmarks/floor_game.h"
#include "data/pro.h"
#include "frame/scene_controller.h"

#include <fmt/format.h>

namespace kelp {
namespace {

// With every visitor, to the entrance and back, so that the second half is drawn after every picture has been seen.
const Scenario scrolling("floor: scrolling", [](const std::string& name) {
    constexpr int frames = 1200;
    FloorGame floor;
    floor.game.wait(25);
    for (int frame = 0; frame < frames; ++frame) {
        scrollFloorTo(1.0f - std::abs(2.0f * float(frame) / frames - 1.0f));
        floor.meter.run(1);
    }
    floor.meter.reportMean(name);
    report(name, budget::floorStep, floor.meter.meanStep());
    report(name, budget::drawCalls, floor.meter.mostDrawCalls());
});

const Scenario sceneChanges("scene change", [](const std::string& name) {
    FloorGame floor;
    for (const std::string scene : {"Fishing", "Stage1"}) {
        SceneController::Instance().toScene(scene);
        FrameMeter(floor.game)
            .run(2 * stepsPerSecond)
            .reportWorst(fmt::format("{}: to {}", name, scene), budget::sceneLoad);
        require(floor.game.scene() == scene, "the scene did not change");
        floor.game.wait(2);
    }
});

// Back from fishing after enough casts and catches, a break and a video interrupt the scene change. It is measured from
// the break on, like a pop.
const Scenario interstitial("interstitial after fishing", [](const std::string& name) {
    FloorGame floor;
    floor.goFishing();
    floor.game.wait(31);
    Pro::Instance().FishingPlayCount = Pro::Instance().FishingFishCount = 10;
    SceneController::Instance().toScene("Stage1");
    require(floor.game.waitUntil([&] { return floor.game.shows("A short break!"); }, 5), "no interstitial came");
    floor.meter.run(2 * stepsPerSecond).reportWorst(name);
    require(floor.game.shows("Back in"), "the interstitial showed no video");
});

} // namespace
} // namespace kelp
