/*
 * Sets how much height a camera shows from the proportions of the window, so that a tall window
 * gains height and loses no width.
 */
#include "frame/camera_fitter.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"
#include "frame/main_engine.h"

namespace kelp {

void CameraFitter::onFirstFrame() {
    // Read before the watch begins, because fit() overwrites the camera's size.
    ownSize = node().get<Camera>().orthographicSize;
    MainEngine::Instance().watchScreenSize(this, [this] { fit(); });
}

void CameraFitter::fit() {
    const MainEngine& main = MainEngine::Instance();
    const float tallSize = main.screenHeight / main.screenWidth / MainEngine::stageAspect * MainEngine::stageHeight / 2;
    node().get<Camera>().orthographicSize = main.displayHeight > MainEngine::stageHeight ? tallSize : ownSize;
}

void ScaleCamera::onWake() {
    // A camera that wakes along with this component is not active yet.
    cam = Camera::main() ? Camera::main() : sceneTree().findComponent<Camera>();
    const float screenWidth = ScreenResolution::X();
    const float screenHeight = ScreenResolution::Y();
    // With the default fields, a 500 by 1000 screen is narrow: half the view's height becomes 640,
    // which makes its width 640.
    const bool isNarrow = screenWidth / screenHeight < width / height;
    cam->orthographicSize =
        isNarrow ? screenHeight / (screenWidth / (width / pexelPerUnit)) * 0.5f : height * 0.5f / pexelPerUnit;
}

} // namespace kelp
