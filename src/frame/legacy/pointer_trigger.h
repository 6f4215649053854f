#pragma once

#include "engine/scene/node.h"

namespace kelp::legacy {

// Calls back for a finger that lands on its node's hit area, past the click manager. Only the topmost area counts.
class PointerTrigger : public Component {
public:
    std::function<void()> onDown;
    // With the finger's movement on this frame, in screen pixels, until it is lifted.
    std::function<void(Vec2)> onDrag;

protected:
    void onWake() override;
    void onStep() override;
    void onDisable() override { isHeld = false; }

private:
    bool isHeld = false;
};

// The node of the box that a finger has landed on in this frame; null without a new press or a box.
Node* pressedBox();
// Whether that node has the same name as this one.
bool isNamesakePressed(const Node& node);

} // namespace kelp::legacy
