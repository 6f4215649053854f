#pragma once

#include "engine/scene/node.h"
#include "frame/legacy/stage_listener.h"

namespace kelp {
class StageController;
}

namespace kelp::legacy {

// A piece of the point-and-tap escape game that the scene controller can still run. It shares the controller's node,
// and is made when the controller is first asked for it: `controller.part<StageItems>()`.
class StagePart : public Component {
protected:
    StageController& controller() const;
    // A deaf one outside "Stage1".
    StageListener& listener();

private:
    StageListener nobody;
};

// A visible node of the scene. A missing one is logged.
Node* findInScene(std::string_view path);

} // namespace kelp::legacy
