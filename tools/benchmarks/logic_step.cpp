#include "benchmarks/scenario.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/sequence.h"

namespace kelp {
namespace {

class Drifter : public Component {
    void onStep() override { node().setY(node().y() + 0.1f); }
};

// Every node has a component that steps, which is more than the game asks.
const Scenario bareStep("engine: 5,000 nodes, 500 tweens", [](const std::string& name) {
    Engine engine;
    for (int i = 0; i < 500; ++i) {
        Node& group = engine.tree().root().addChild("Group");
        group.add<Drifter>();
        for (int j = 0; j < 9; ++j)
            group.addChild("Member").add<Drifter>();
        // Long enough to outlast any run.
        Sequence(group).at(0.0f, moveX(group, 300.0f, 1e5f));
    }
    report(name, budget::bareStep, millisecondsEach(2000, [&] { engine.step(); }));
    require(engine.tree().root().child(0).x() > 0.0f, "the tweens did not run");
});

} // namespace
} // namespace kelp
