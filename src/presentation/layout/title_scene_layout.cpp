#include "presentation/layout/title_scene_layout.h"

#include "frame/layout/scene_basics.h"
#include "frame/scene_template.h"

namespace kelp {

void buildTitleScene(Node& scene) {
    const SceneBasics basics(scene);
    basics.addController<SceneTemplate>("TitleScene");
}

} // namespace kelp
