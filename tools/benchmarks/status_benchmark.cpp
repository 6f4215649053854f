#include "benchmarks/scratch_folder.h"
#include "data/save/sqlite_manager.h"
#include "data/status_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "make_save/prepared_saves.h"
#include "platform/folders.h"

#include <benchmark/benchmark.h>

namespace kelp {
namespace {

struct CompleteGame {
    CompleteGame() {
        storeSave(preparedSave(SaveKind::Complete, LocalTime{}));
        SQLiteManager::build(sceneTree().root());
    }

    ScratchFolder folder;
    Engine engine{{.assetFolder = assetFolder()}};
};

// Budget: 20 ms. Every save finds a level changed and the longest row, the balancing log, rewritten.
void SaveOfACompleteGame(benchmark::State& state) {
    constexpr int MILESTONES_OF_A_WHOLE_GAME = 370;
    const CompleteGame game;
    StatusManager& status = StatusManager::Instance();
    for (int i = 0; i < MILESTONES_OF_A_WHOLE_GAME; ++i)
        status.AddTestLog("milestone");

    int round = 0;
    for (auto _ : state) {
        status.setMoney(++round);
        status.setCharSteps(1, 1 + round % 2);
        status.AddTestLog("milestone");
        status._save("benchmark");
    }
}
BENCHMARK(SaveOfACompleteGame)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

// Budget: 100 microseconds.
void IncomeOf200Animals(benchmark::State& state) {
    const CompleteGame game;
    StatusManager& status = StatusManager::Instance();
    for (auto _ : state) {
        status.calcTotalSpec();
        benchmark::DoNotOptimize(status._PERSEC_MONEY);
    }
}
BENCHMARK(IncomeOf200Animals)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelp
