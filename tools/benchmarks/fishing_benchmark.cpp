#include "benchmarks/floor_game.h"

namespace kelp {
namespace {

// A night stage with all twelve slots filled and the golden boot in it, for as long as the hook takes to come up.
const Scenario fullField("fishing: a full field", [](const std::string& name) {
    constexpr int nightCove = 3;
    MyData save = busiestSave();
    save.objesAvail.at(nightCove) = 0;
    FloorGame floor(save);
    floor.goFishing();
    floor.tapThrough({"StageItem3/ClickArea"});
    floor.game.wait(1);
    floor.game.press(floor.game.pointOf("PlayUI_MainButton"));
    floor.game.wait(3);
    floor.meter.run(200).reportMean(name);
});

} // namespace
} // namespace kelp
