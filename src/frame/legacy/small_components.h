#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

#include <array>

namespace kelp::legacy {

// Each tap on a box that is named like its node shows the next of: first picture, second picture, nothing.
class Pannel : public Component {
public:
    std::array<Sprite, 2> panel;
    // Which of the three the first tap shows, counted from 1.
    int set = 0;

protected:
    void onFirstFrame() override;
    void onStep() override;

private:
    std::size_t cnt = 0;
};

// Lets a finger drag `mask` about, to try out where a mask should lie.
class Test : public Component {
public:
    Handle<Node> mask;

    void MaskOnDrag(Vec2 delta);

protected:
    void onFirstFrame() override;
};

// Pauses the box of its node after a tap on a box of the same name, so that a double tap counts once.
class coliderWait : public Component {
public:
    // Seconds.
    float f = 0.0f;

    void wait_off_colider_fire(Handle<Node> obj, float sec);

protected:
    void onStep() override;
};

// Switches the node's box off for `sec` seconds, if it has one.
Task wait_off_colider(float sec, Handle<Node> obj);

} // namespace kelp::legacy
