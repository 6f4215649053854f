#include "app/game.h"
#include "benchmarks/scratch_folder.h"
#include "drive/driver.h"
#include "engine/scene/scene_tree.h"
#include "floor/floor_object_manager.h"
#include "frame/scene_controller.h"
#include "frame/scroll.h"
#include "make_save/prepared_saves.h"

#include <algorithm>
#include <benchmark/benchmark.h>

// An iteration is one step and its picture, on a complete save with every visitor and as many heart coins as may lie
// about. Budgets: a step 2 ms, a frame 16.7 ms, 100 draw calls.
namespace kelp {
namespace {

constexpr int frames = 1600;

// To the entrance and back, so that the second half is drawn after every picture has been seen.
void ScrollingTheFullFloor(benchmark::State& state) {
    const ScratchFolder folder;
    MyData save = preparedSave(SaveKind::Complete, LocalTime{});
    save.smoneyCointCnt = 1000;
    storeSave(save);
    Driver game{LocalTime{}};
    game.launch(installGame);
    game.wait(4);
    SceneController::Instance().toScene("Stage1");
    game.wait(30);
    game.bench(2);

    const Scroll& scroll = *sceneTree().root().findAllBelow<FloorObjectManager>().at(0)->scroll;
    double stepSum = 0;
    int mostDrawCalls = 0;
    double slowestFrame = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const float depth = 1.0f - std::abs(2.0f * static_cast<float>(frame++) / frames - 1.0f);
        scroll.targetObj->setY(std::lerp(scroll.MIN_Y, scroll.MAX_Y, depth));
        const Driver::Timing timing = game.bench(1);
        stepSum += timing.stepMilliseconds;
        slowestFrame = std::max(slowestFrame, timing.frameMilliseconds);
        mostDrawCalls = std::max(mostDrawCalls, timing.drawCalls);
    }
    state.counters["step_ms"] = stepSum / frames;
    state.counters["slowest_ms"] = slowestFrame;
    state.counters["most_draw_calls"] = mostDrawCalls;
}

BENCHMARK(ScrollingTheFullFloor)
    ->Iterations(frames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelp
