#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

// Starting points for experiments. They do nothing by themselves.
namespace kelp::legacy {

class CustomBehavior : public Component {
public:
    virtual void myUpdate() {}
};

class NewBehaviourScript : public CustomBehavior {};

class Common : public Component {
public:
    Handle<Node> ZoomItem;
};

class TestScript : public Component {
public:
    Touch pointer;
    bool isDown = false;
};

} // namespace kelp::legacy
