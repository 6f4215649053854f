#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/sequence.h"

#include <benchmark/benchmark.h>

namespace kelp {
namespace {

class Drifter : public Component {
    void onStep() override { node().setY(node().y() + 0.1f); }
};

// The budget is 1 ms. Every node has a component that steps, which is more than the game asks.
void logicStepWith5000NodesAnd500Tweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 500; ++i) {
        Node& group = engine.tree().root().addChild("Group");
        group.add<Drifter>();
        for (int j = 0; j < 9; ++j)
            group.addChild("Member").add<Drifter>();
        // Long enough to outlast any run.
        Sequence(group).at(0.0f, moveX(group, 300.0f, 1e5f));
    }
    for ([[maybe_unused]] auto iteration : state)
        engine.step();
    if (engine.tree().root().child(0).x() <= 0.0f)
        state.SkipWithError("the tweens did not run");
}
BENCHMARK(logicStepWith5000NodesAnd500Tweens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelp
