/*
 * Tints a node while the first finger holds it: each step picks one tint from the held and
 * interactable states, and a press counts when the node is the topmost hit.
 */
#include "engine/input/button.h"

#include "engine/input/hit_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace kelp {

void Button::onStep() {
    if (input().wasPressed())
        isHeld_ = pressedTint != Color::white() && isUnderFinger();
    else if (input().wasReleased())
        isHeld_ = false;
    showTint(!isInteractable ? disabledTint : isHeld_ ? pressedTint : Color::white());
}

void Button::onDisable() {
    isHeld_ = false;
    showTint(Color::white());
}

bool Button::isUnderFinger() const {
    const Vec2 point = screenToWorld(input().pointer());
    // The cheap test first: every button on the screen asks.
    const auto* area = hitNode().findComponent<HitArea>();
    if (!area || !area->contains(hitNode().toLocal(point)))
        return false;
    const auto hits = raycast(point);
    return !hits.empty() && hits.front().get() == &hitNode();
}

// The node is written to when the tint changes, so a tint set elsewhere stays until then.
void Button::showTint(Color tint) {
    if (std::exchange(shownTint_, tint) != tint)
        hitNode().setTint(tint);
}

} // namespace kelp
