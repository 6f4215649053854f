#include "benchmarks/floor_game.h"
#include "engine/core/time.h"
#include "main_tank/show/hearts.h"

#include <benchmark/benchmark.h>

namespace kelp {
namespace {

// The height of the finale: a school of fish leads, with thirty hearts, fireworks, confetti and the rainbow. An
// iteration is one step and its picture. Budget: 16.7 ms.
void TheShowsFinale(benchmark::State& state) {
    constexpr int fusiliers = 30;
    MyData save = preparedSave(SaveKind::Complete, LocalTime{});
    std::ranges::fill(save.bCharstocks, 0);
    save.bCharstocks[fusiliers] = 1;
    FloorGame floor(save);
    floor.game.tapOn("ShowButton");
    floor.game.wait(31);
    floor.game.bench(stepsPerSecond / 2);

    const auto hearts = sceneTree().root().findAllBelow<ShowBubble>();
    for ([[maybe_unused]] auto frame : state)
        floor.game.bench(1);
    if (std::ranges::none_of(hearts, [](const ShowBubble* heart) { return heart->node().isVisible(); }))
        state.SkipWithError("the finale was not on");
}
BENCHMARK(TheShowsFinale)->Iterations(150)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelp
