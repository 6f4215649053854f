#include "benchmarks/floor_game.h"
#include "data/status_manager.h"
#include "engine/core/time.h"
#include "frame/recycled_list.h"
#include "management/management_window.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>

// An iteration is one step and its picture, on a complete save whose animals can still be levelled. Budget: 16.7 ms.
namespace kelp {
namespace {

MyData saveWithLevelsToBuy() {
    MyData save = preparedSave(SaveKind::Complete, LocalTime{});
    std::ranges::fill(save.charsteps, 1);
    save.money = StatusManager::NUMBER_MAX;
    return save;
}

struct OnTheFloor : FloorGame {
    OnTheFloor() : FloorGame(saveWithLevelsToBuy()) {}

    UpGradeWindowMng& openWindow(int tab) {
        game.tapOn("ListButton");
        game.wait(1);
        UpGradeWindowMng& window = *sceneTree().root().findAllBelow<UpGradeWindowMng>().at(0);
        window.SetMainTab(tab);
        game.bench(2);
        return window;
    }
};

int sumOfLevels() {
    const std::vector<int>& levels = StatusManager::Instance().charstepsRp.items();
    return std::reduce(levels.begin(), levels.end());
}

// As fast as a hard flick, and always into rows that have not been seen.
void ScrollingTheManagementList(benchmark::State& state, int tab) {
    constexpr float unitsAFrame = 24.0f;
    OnTheFloor floor;
    const RecycledList& list = *floor.openWindow(tab).TabuObjs.at(tab)->findAllBelow<RecycledList>().at(0);
    for ([[maybe_unused]] auto frame : state) {
        list.targetObj->setY(list.targetObj->y() + unitsAFrame);
        floor.game.bench(1);
    }
    if (list.targetObj->y() > list.MAX_Y)
        state.SkipWithError("the list came to its end");
}

// At full speed. The strip is the button that is there without a tab.
void HoldingALevelUpButton(benchmark::State& state, std::optional<int> tab) {
    OnTheFloor floor;
    if (tab)
        floor.openWindow(*tab);
    if (tab == UpGradeWindowMng::FishTab) {
        floor.game.tapOn("0/CharaListButton");
        floor.game.wait(1);
    }
    floor.game.press(floor.game.pointOf("LevelUpButton"));
    floor.game.bench(2 * stepsPerSecond);
    const int before = sumOfLevels();
    for ([[maybe_unused]] auto frame : state)
        floor.game.bench(1);
    state.counters["levels"] = sumOfLevels() - before;
    if (sumOfLevels() == before)
        state.SkipWithError("nothing was bought");
}

template <int frames>
void timed(benchmark::internal::Benchmark* run) {
    run->Iterations(frames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ScrollingTheManagementList, Ranks, UpGradeWindowMng::FishTab)->Apply(timed<70>);
BENCHMARK_CAPTURE(ScrollingTheManagementList, Tanks, UpGradeWindowMng::TanksTab)->Apply(timed<300>);
BENCHMARK_CAPTURE(ScrollingTheManagementList, MainTank, UpGradeWindowMng::MainTankTab)->Apply(timed<120>);
BENCHMARK_CAPTURE(HoldingALevelUpButton, Strip, std::nullopt)->Apply(timed<300>);
BENCHMARK_CAPTURE(HoldingALevelUpButton, Animals, UpGradeWindowMng::FishTab)->Apply(timed<300>);
BENCHMARK_CAPTURE(HoldingALevelUpButton, Tanks, UpGradeWindowMng::TanksTab)->Apply(timed<300>);

} // namespace
} // namespace kelp
