#pragma once

#include "engine/scene/node.h"

namespace kelp {

class MainEngine;

// The notices of a scene's life. Every component on the scene controller's node that has this interface hears
// `_deactive` and `_active`.
class IFScene {
public:
    virtual ~IFScene() = default;

    // The scene is about to be left.
    virtual void _remove() {}
    virtual void _delete() {}
    // The game has come back from the background.
    virtual void _active() {}
    // The game is going to the background.
    virtual void _deactive() {}
    virtual void _taiki() {}
    virtual void _fukki() {}
};

// The base of the scene controllers; every scene that SceneController opens has one. It becomes the current scene when
// it wakes, so a class that overrides onWake() calls this one's.
class SceneTemplate : public Component, public IFScene {
public:
    // Runs behind the loading overlay, just before the scene fades in. The first scene of a game starts twice.
    virtual void _start();

    // The canvases, each as large as the screen.
    Handle<Node> UILayer;
    Handle<Node> popLayer;
    Handle<Node> adLayer;

    Handle<MainEngine> main;
    // How far the top and the bottom of the interface move outward in a tall window, in stage units: half the extra
    // height, but no more than about 80. From the first `_start` on it follows the window.
    float adjY = 0.0f;

protected:
    void onWake() override;

private:
    void fitTallScreen();

    bool followsWindow = false;
};

} // namespace kelp
