#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/event.h"

namespace kelp {

class AnimationPlayer;

// A heart that floats through the show and pops under a finger. Its controller moves it, and uses it again.
class ShowBubble : public Component {
public:
    enum class Kind { Normal = 0, Rainbow = 1 };

    // Hidden.
    static ShowBubble& build(Node& parent);

    // Carries the three below, and is what grows and shrinks.
    Handle<Node> BubbleParent;
    Handle<AnimationPlayer> BaseObj;
    Handle<AnimationPlayer> EffectObj;
    Handle<Node> TouchArea;

    Event<Kind> Touched;
    // It has gone from the screen, popped or missed.
    Event<> Ended;

    void SetType(Kind kind);
    void SetPlayable();
    // At the end of its path. One that has been popped plays its effect out first.
    void leave();

protected:
    void onWake() override;
    void onStep() override;

private:
    void OnTouchBubble();
    void end();

    Kind myType = Kind::Normal;
    bool isTouched = false;
};

} // namespace kelp
