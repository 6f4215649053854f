#pragma once

#include "engine/scene/node.h"

namespace kelp {

class Scroll;

// Fits the hall to its tanks: how far it scrolls, where its entrance lies, and a floor that never runs out.
class FloorObjectManager : public Component {
public:
    // The floor's pattern repeats after this many units.
    static constexpr float backgroundPeriod = 1420.0f;
    // The foot of the main tank's glass, in `MovableItems`. The back wall rises from there.
    static constexpr Vec2 mainTankPlace{0.0f, 180.0f};

    // The hall with nothing in it.
    static FloorObjectManager& build(Node& parent);

    Handle<Scroll> scroll;
    // All that scrolls; the other two are inside it.
    Handle<Node> MovableItems;
    Handle<Node> BG;
    Handle<Node> Entrance;

    void SetMaxHeight(float movableHeightIn);
    // The floor is held still until the opening story is over.
    void SetScrollAvail();

protected:
    void onStep() override;

private:
    float movableHeight = 0.0f;
};

} // namespace kelp
