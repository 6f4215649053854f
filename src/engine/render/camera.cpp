/*
 * Decides which part of the world the screen shows and converts points between pixels and world
 * units. Enabled cameras list themselves with the engine, and the first one marked as main
 * supplies the view.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace kelp {

namespace {

struct ActiveCameras {
    std::vector<Camera*> list;
};

std::vector<Camera*>& activeCameras() {
    return engine().service<ActiveCameras>().list;
}

} // namespace

Camera* Camera::main() {
    const auto found = std::ranges::find(activeCameras(), true, &Camera::isMain);
    return found == activeCameras().end() ? nullptr : *found;
}

void Camera::onEnable() {
    activeCameras().push_back(this);
}

void Camera::onDisable() {
    std::erase(activeCameras(), this);
}

Rect Camera::view(Vec2 targetPixels) const {
    // Height sets the scale: with an orthographicSize of 560, a target of 960 by 560 pixels shows
    // 1920 by 1120 units.
    return Rect::centered(node().worldPosition(), targetPixels * (2 * orthographicSize / targetPixels.y));
}

Picture Camera::capture(int width, int height) const {
    return engine().service<Renderer>().capture(view({float(width), float(height)}), width, height, background);
}

Rect screenView() {
    const Vec2 screen = engine().screenSize();
    if (const Camera* camera = Camera::main())
        return camera->view(screen);
    const Vec2 stage = engine().config().stageSize;
    // The larger ratio keeps the whole stage visible: a stage of 1000 by 500 on a square screen
    // gives a square view of 1000.
    return Rect::centered({}, screen * std::max(stage.x / screen.x, stage.y / screen.y));
}

Vec2 screenToWorld(Vec2 pixel) {
    const Vec2 screen = engine().screenSize();
    return screenView().pointAt({pixel.x / screen.x, pixel.y / screen.y});
}

Vec2 worldToScreen(Vec2 world) {
    const Rect view = screenView();
    // The view has the screen's shape, so one factor serves both axes.
    return (world - Vec2{view.x, view.y}) * (engine().screenSize().y / view.height);
}

void Canvas::onWake() {
    node().setSorting(sorting_.layer, sorting_.order);
    node().makeSortingGroup();
    onStep();
}

} // namespace kelp
