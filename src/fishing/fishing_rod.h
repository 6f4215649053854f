#pragma once

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

namespace kelp {

// The rod in the angler's hands. Each of its two sets has the children "RodSprite" and "HookSet"; the latter hangs from
// the tip and holds "Line" (with "White") and "Hook" (with "Light").
class FishingRod : public Component {
public:
    // Swaps the set with a flourish.
    void SetType(bool isGoldIn);
    Node& ActiveType() const { return *(isGold ? Gold : Normal); }
    Node& GetActiveHookSet() const;

    // Turns about the angler's hands.
    Handle<Node> RodSet;
    Handle<Node> Normal;
    Handle<Node> Gold;

private:
    bool isGold = false;
    Sequence sequence;
};

// The lamp that pulses on the hook at night.
class HookLight : public Component {
protected:
    void onFirstFrame() override;
};

} // namespace kelp
