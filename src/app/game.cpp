#include "app/game.h"

#include "engine/engine.h"
#include "engine/scene/scene_tree.h"

namespace kelp {

void installGame(Engine& engine) {
    SceneTree& tree = engine.tree();
    tree.addScene("PreTitle", [](Node&) {});
    tree.loadScene("PreTitle");
}

} // namespace kelp
