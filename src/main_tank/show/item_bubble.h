#pragma once

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

namespace kelp {

class AnimationPlayer;

// A bubble with a treasure in it that drifts through the show. Popping it earns nothing, and another takes its place.
class ShowItemBubble : public Component {
public:
    static ShowItemBubble& build(Node& parent);

    // The part that bobs.
    Handle<Node> BubbleSub;
    Handle<Node> BubbleTouchArea;
    Handle<Node> Item;
    // The burst, paused on its first frame while the bubble is whole.
    Handle<AnimationPlayer> ssRootAnime1_Bubble;

    // Whole again, somewhere else, and drifting.
    void renew();
    void stopDrifting() { killTweens(node()); }

protected:
    void onWake() override;
    void onStep() override;

private:
    void drift();
    void OnTouchBubble();

    Sequence sequence;
};

} // namespace kelp
