#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace kelp {
class Camera;
}

namespace kelp::legacy {

// Captures a camera's view into a sprite and into "test.png" in the working folder.
class ScreenShot : public Component {
public:
    Handle<Camera> ArCam;
    Sprite texture_sprite;

    // Answers with the capture before: the new one is ready at the end of the frame.
    Sprite GetScreenShot();
    Task RecordFrame();
};

} // namespace kelp::legacy
