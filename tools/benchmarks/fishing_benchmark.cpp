#include "app/game.h"
#include "benchmarks/scratch_folder.h"
#include "data/pro.h"
#include "drive/driver.h"
#include "frame/scene_controller.h"
#include "make_save/prepared_saves.h"

#include <benchmark/benchmark.h>

namespace kelp {
namespace {

// Budget: 16.7 ms. A night stage with all twelve slots filled and the golden boot in it, while a catch comes up.
void fishingFieldFrame(benchmark::State& state) {
    constexpr int nightCove = 3;
    constexpr LocalTime now = std::chrono::local_days{std::chrono::year{2030} / 1 / 1};
    const ScratchFolder folder;
    MyData save = preparedSave(SaveKind::Complete, now);
    save.objesAvail.at(nightCove) = 0;
    storeSave(save);

    Driver game(now);
    game.launch(installGame);
    game.wait(4);
    Pro::Instance().LastFStagePage = 1;
    SceneController::Instance().toScene("Fishing");
    game.wait(4);
    game.tapOn("StageItem3/ClickArea");
    game.wait(3);
    game.press(game.pointOf("PlayUI_MainButton"));
    game.wait(3);

    for ([[maybe_unused]] auto iteration : state)
        state.counters["draw_calls"] = game.bench(1).drawCalls;
}
// As many frames as the hook takes to come up.
BENCHMARK(fishingFieldFrame)->Iterations(200)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace kelp
