/*
 * Makes a waking scene the current one and works out how far its interface moves outward in a tall
 * window. The resize listener is in place from the start but does nothing until _start() sets
 * followsWindow.
 */
#include "frame/scene_template.h"

#include "engine/core/log.h"
#include "frame/main_engine.h"
#include "frame/scene_controller.h"
#include "frame/singleton.h"

namespace kelp {

void SceneTemplate::onWake() {
    logDebug("★★★★★★★★★★★★★★{}", typeName(typeid(*this)));
    main = MainEngine::Instance();
    SceneController::Instance().setCurrentScene(this);
    // Subscribed this early, so that the shift is up to date when the scene's own listeners hear of a resize.
    main->watchScreenSize(this, [this] {
        if (followsWindow)
            fitTallScreen();
    });
}

void SceneTemplate::_start() {
    followsWindow = true;
    fitTallScreen();
    main->rectanWallInit();
}

void SceneTemplate::fitTallScreen() {
    constexpr float largestShift = 80.0f;
    const float width = main->screenWidth;
    const float height = main->screenHeight;
    adjY = 0.0f;
    if (height / width <= MainEngine::stageAspect)
        return;

    adjY = MainEngine::stageWidth / width * (height - MainEngine::stageAspect * width) * 0.5f;
    const float halfExtra = (main->displayHeight - MainEngine::stageHeight) * 0.5f;
    if (halfExtra > largestShift) {
        // Takes off whatever exceeds the limit: if the shift and halfExtra both come to 133, 53 is
        // removed and 80 remains.
        adjY -= halfExtra - largestShift;
        logDebug("縦長{}", adjY);
    }
}

} // namespace kelp
