/*
 * Gives the stage parts their way to the controller, the event listener and the scene's nodes.
 */
#include "frame/legacy/stage_part.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "frame/stage_controller.h"

namespace kelp::legacy {

StageController& StagePart::controller() const {
    return node().get<StageController>();
}

StageListener& StagePart::listener() {
    const Handle<Node>& stage = controller().Stage;
    // Without a stage, a listener on it or the right scene, the empty handlers of `nobody` answer,
    // so callers need no null check.
    auto* floor = stage && sceneTree().activeScene() == "Stage1" ? stage->findComponent<StageListener>() : nullptr;
    return floor ? *floor : nobody;
}

Node* findInScene(std::string_view path) {
    Node* found = sceneTree().findNode(path);
    if (!found)
        logWarning("The scene has no \"{}\".", path);
    return found;
}

} // namespace kelp::legacy
