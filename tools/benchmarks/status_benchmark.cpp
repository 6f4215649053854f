#include "data/save/sqlite_manager.h"
#include "data/status_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "make_save/prepared_saves.h"
#include "platform/folders.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <unistd.h>

namespace kelp {
namespace {

// Points the data folder at a scratch folder, so that the player's save is left alone.
class ScratchFolder {
public:
    ScratchFolder() {
        if (const char* current = std::getenv(VARIABLE))
            previous_ = current;
        setenv(VARIABLE, path_.c_str(), 1);
    }
    ~ScratchFolder() {
        setenv(VARIABLE, previous_.c_str(), 1);
        std::filesystem::remove_all(path_);
    }

private:
    static constexpr const char* VARIABLE = "XDG_DATA_HOME";

    std::string previous_;
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("kelpwick-bench-" + std::to_string(getpid()));
};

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
