#pragma once

#include "engine/assets/picture.h"
#include "engine/scene/node.h"

namespace kelp {

// An orthographic view of the world, centred on its node.
class Camera : public Component {
public:
    // The screen shows the view of the first active camera that has this set; the others only take pictures.
    bool isMain = true;
    // Half the height of the view, in world units.
    float orthographicSize = 560.0f;
    Color background = Color::black();

    // Null when the scene has none.
    static Camera* main();

    // The part of the world that it shows on a target of that size.
    Rect view(Vec2 targetPixels) const;
    // Draws the world as it is now, off screen, and reads it back.
    Picture capture(int width, int height) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

// The part of the world on the screen: the main camera's view, or without one the stage, grown to the screen's shape.
Rect screenView();
// Screen points are pixels from the lower-left corner.
Vec2 screenToWorld(Vec2 pixel);
Vec2 worldToScreen(Vec2 world);

// Keeps its node as large as the screen's view, so that children can be anchored to the screen's edges, and draws
// everything below it as one piece on the given layer.
class Canvas : public Component {
public:
    explicit Canvas(SortingLayer layer, int order = 0) : sorting_{layer, order} {}

protected:
    void onWake() override;
    void onStep() override { node().setSize(screenView().size()); }

private:
    Sorting sorting_;
};

} // namespace kelp
