#include "floor/layout/floor_scene_layout.h"

#include "frame/layout/scene_basics.h"
#include "frame/stage_controller.h"

namespace kelp {

void buildFloorScene(Node& scene) {
    const SceneBasics basics(scene);
    basics.addController<StageController>("StageController");
}

} // namespace kelp
