#pragma once

#include "engine/scene/node.h"

namespace kelp {

// Gives a tappable node its feel: it tints the node and all below it while a finger holds it. What a tap does is
// the game's business. Leave the pressed tint white for an area that should not react.
class Button : public Component {
public:
    bool isInteractable = true;
    Color pressedTint;
    Color disabledTint;
    // The node that is hit and tinted, when it is not the button's own.
    Handle<Node> target;

    Node& hitNode() const { return target ? *target : node(); }

protected:
    void onStep() override;
    void onDisable() override;

private:
    bool isUnderFinger() const;
    void showTint(Color tint);

    bool isHeld_ = false;
    Color shownTint_;
};

} // namespace kelp
