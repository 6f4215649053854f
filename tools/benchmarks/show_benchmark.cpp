#include "benchmarks/floor_game.h"
#include "main_tank/show/hearts.h"

#include <algorithm>

namespace kelp {
namespace {

// At its height: a school of fish leads, with thirty hearts, fireworks, confetti and the rainbow.
const Scenario finale("show: the finale", [](const std::string& name) {
    constexpr int fusiliers = 30;
    MyData save = busiestSave();
    std::ranges::fill(save.bCharstocks, 0);
    save.bCharstocks[fusiliers] = 1;
    FloorGame floor(save);
    floor.game.tapOn("ShowButton");
    floor.game.wait(31);
    floor.game.bench(stepsPerSecond / 2);

    floor.meter.run(150);
    require(std::ranges::any_of(sceneTree().root().findAllBelow<ShowBubble>(),
                                [](const ShowBubble* heart) { return heart->node().isVisible(); }),
            "the finale was not on");
    floor.meter.reportMean(name);
});

} // namespace
} // namespace kelp
