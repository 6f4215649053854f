#include "frame/legacy/stage_listener.h"

#include "engine/core/log.h"
#include "engine/input/box_trigger.h"
#include "frame/legacy/stage_part.h"

namespace kelp::legacy {

void FloorListener::ObjectEvent(Node& obj) {
    logObjectEvent(obj);
}

void FloorListener::RoomMoveEvent(Node& background) {
    if (const Node* lady = background.name() == "Bg02" ? findInScene("ob(2_lady)") : nullptr)
        lady->get<BoxTrigger>().setEnabled(false);
}

void logObjectEvent(const Node& obj) {
    logDebug("***ObjectEvent***");
    logDebug("{}", obj.name());
}

} // namespace kelp::legacy
