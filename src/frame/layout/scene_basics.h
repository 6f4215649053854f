#pragma once

#include "engine/render/camera.h"

namespace kelp {

// What every scene has: "Main Camera" with its fitter, and three canvases as large as the screen.
struct SceneBasics {
    explicit SceneBasics(Node& sceneRoot);

    // Adds the scene's controller, a SceneTemplate, on a node of its own and links it to the canvases. Add it before
    // the scene's content, so that it is the current scene when that wakes.
    template <class Controller>
    Controller& addController(std::string name) const {
        auto& controller = scene.addChild(std::move(name)).template add<Controller>();
        controller.UILayer = UILayer;
        controller.popLayer = popLayer;
        controller.adLayer = adLayer;
        return controller;
    }

    Node& scene;
    Camera& camera;
    Node& UILayer;
    Node& popLayer;
    Node& adLayer;
};

} // namespace kelp
