#pragma once

#include "frame/scene_template.h"

namespace kelp {

// The least that a scene controller does, with three operations for a test scene's buttons.
class SimpleScene : public SceneTemplate {
public:
    void _start() override;

    void callJishaWall();
    void gotoTitle();
    // Acts out a trip to the background, and at the next call the return.
    void chudanFukki();

private:
    int count = 0;
};

// Fades to "Scene1" without going through SceneController.
class FadeSample : public Component {
public:
    void FadeScene();
};

} // namespace kelp
