/*
 * Answers the stage events for the floor: script blocks are logged, and entering one room switches
 * off a box there.
 */
#include "frame/legacy/stage_listener.h"

#include "engine/core/log.h"
#include "engine/input/box_trigger.h"
#include "frame/legacy/pointer_trigger.h"
#include "frame/legacy/stage_part.h"

namespace kelp::legacy {

void StageListener::triggerClear(const Node& obj) {
    if (auto* trigger = obj.findComponent<PointerTrigger>()) {
        // The trigger itself stays on the node, ready for new callbacks.
        trigger->onDown = nullptr;
        trigger->onDrag = nullptr;
    }
}

void FloorListener::ObjectEvent(Node& obj) {
    logObjectEvent(obj);
}

void FloorListener::RoomMoveEvent(Node& background) {
    // The search runs for "Bg02" alone, so other rooms cause no warning about a missing node.
    if (const Node* lady = background.name() == "Bg02" ? findInScene("ob(2_lady)") : nullptr)
        lady->get<BoxTrigger>().setEnabled(false);
}

void logObjectEvent(const Node& obj) {
    logDebug("***ObjectEvent***");
    logDebug("{}", obj.name());
}

} // namespace kelp::legacy
