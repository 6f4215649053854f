#include "frame/layout/scene_basics.h"

#include "frame/camera_fitter.h"
#include "frame/main_engine.h"
#include "ui/layers.h"

namespace kelp {

namespace {

Camera& addCamera(Node& scene) {
    Node& node = scene.addChild("Main Camera");
    auto& camera = node.add<Camera>();
    camera.background = Color::hex(0x0F204A);
    node.add<CameraFitter>();
    return camera;
}

// It is built at the stage's size, so children are placed in stage units and those with an anchor follow from there.
Node& addCanvas(Node& scene, std::string name, SortingLayer layer) {
    Node& node = scene.addChild(std::move(name), {}, {MainEngine::stageWidth, MainEngine::stageHeight});
    node.add<Canvas>(layer);
    return node;
}

} // namespace

SceneBasics::SceneBasics(Node& sceneRoot)
    : scene(sceneRoot), camera(addCamera(scene)), UILayer(addCanvas(scene, "UILayer", layer::UI)),
      popLayer(addCanvas(scene, "popLayer", layer::Pop)), adLayer(addCanvas(scene, "adLayer", layer::Ad)) {}

} // namespace kelp
