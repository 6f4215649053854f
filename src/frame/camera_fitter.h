#pragma once

#include "engine/scene/node.h"

namespace kelp {

class Camera;

// Keeps the whole width of the stage in the view of the camera on its node, however tall the window is made.
class CameraFitter : public Component {
public:
    void fit();

protected:
    void onFirstFrame() override;

private:
    // What the camera was built with, for windows that are not tall.
    float ownSize = 0.0f;
};

// Sizes the main camera once, so that an area of `width` by `height` pixels fits its view.
class ScaleCamera : public Component {
public:
    Handle<Camera> cam;
    float width = 640.0f;
    float height = 1120.0f;
    float pexelPerUnit = 1.0f;

protected:
    void onWake() override;
};

} // namespace kelp
