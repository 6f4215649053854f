#pragma once

#include "engine/core/handle.h"

namespace kelp {

class Node;

enum class MouseEventType { MOUSE_DOWN = 1, MOUSE_UP, MOUSE_MOVE, MOUSE_OVER, MOUSE_OUT, CLICK };

struct MouseEvent {
    // In stage units from the centre of the screen, y upward.
    float x = 0.0f;
    float y = 0.0f;
    // Both are the registered node.
    Handle<Node> target;
    Handle<Node> currentTarget;
};

using MouseCallback = std::function<void(const MouseEvent&)>;

} // namespace kelp
