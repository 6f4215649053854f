/*
 * Tells which node a new press has landed on, by hit areas for PointerTrigger and by boxes for the
 * two free functions. Both ways share pressedNode, which gives null unless the press began on this
 * frame.
 */
#include "frame/legacy/pointer_trigger.h"

#include "engine/input/box_trigger.h"
#include "engine/input/hit_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace kelp::legacy {

namespace {

Node* pressedNode(std::vector<Handle<Node>> (*cast)(Vec2)) {
    if (!input().wasPressed())
        return nullptr;
    const auto hits = cast(screenToWorld(input().pointer()));
    return hits.empty() ? nullptr : hits.front().get();
}

} // namespace

void PointerTrigger::onWake() {
    node().getOrAdd<HitArea>();
}

void PointerTrigger::onStep() {
    const auto touch = input().firstTouch();
    if (!touch || touch->isOver()) {
        isHeld = false;
    } else if (pressedNode(raycast) == &node()) {
        isHeld = true;
        // Copies, because a callback may replace itself.
        if (const auto callback = onDown)
            callback();
    } else if (const auto callback = onDrag; callback && isHeld && touch->phase == TouchPhase::Moved) {
        callback(touch->delta);
    }
}

Node* pressedBox() {
    return pressedNode(raycastBoxes);
}

bool isNamesakePressed(const Node& node) {
    // Names are compared, not nodes, so pressing another node of the same name counts too.
    const Node* pressed = pressedBox();
    return pressed && pressed->name() == node.name();
}

} // namespace kelp::legacy
