#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace kelp {

class TankContainer;

// The spotlight, splash and mark over one tank that has received a new animal.
class NewEffect : public Component {
public:
    static NewEffect& build(Node& parent);

    // The ripples.
    Handle<Node> hamon1;
    Handle<Node> hamon2;
    Handle<Node> bubble1;
    Handle<Node> bubble2;
    Handle<Node> bubble3;
    Handle<Node> spotLight;
    Handle<Node> newMark;

    void StartAnimation();
};

// The show for new catches: it dims the floor, plays an effect over each of their tanks and takes all touches
// meanwhile.
class NewGetAnimation : public Component {
public:
    // Hidden. `parent` must not scroll.
    static NewGetAnimation& build(Node& parent);

    Handle<Node> filter;
    Handle<Node> TouchCover;
    Handle<TankContainer> tc;

    // `positions` are those of the tanks on the stage.
    void StartNewGetAnimation(const std::vector<Vec2>& positions);

private:
    void SetAnimation();
    void CompleteAnimationProc();

    std::vector<Handle<NewEffect>> newEffectList;
};

} // namespace kelp
