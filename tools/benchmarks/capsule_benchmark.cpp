#include "benchmarks/floor_game.h"
#include "data/pro.h"

namespace kelp {
namespace {

// The golden capsule of the last animal, its reveal, and the picture that shares it.
const Scenario reveal("capsule", [](const std::string& name) {
    MyData save = busiestSave();
    save.bCharstocks[Pro::BFISH_NUM] = save.compFlg = 0;
    save.dxGachaPlayCnt = 200;
    FloorGame floor(save);
    floor.tapThrough({"GachaButton", "DxGacha_Click"});

    floor.meter.tap(floor.game.pointOf("PlayButton_DX"), 5 * stepsPerSecond).reportMean(name + ": the golden one");
    FrameMeter(floor.game).run(7 * stepsPerSecond).reportMean(name + ": the reveal");
    FrameMeter(floor.game)
        .tap(floor.game.pointOf("NewPop_PopItems/Window/ShareButton"), stepsPerSecond / 2)
        .reportWorst(name + ": sharing the animal");
});

} // namespace
} // namespace kelp
