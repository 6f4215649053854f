#pragma once

#include "engine/scene/node.h"

namespace kelp {

// Paper that flies out from its node and flutters down. It leaves the game's random source alone.
class Confetti : public Component {
public:
    static Confetti& build(Node& parent, Vec2 at);

    void burst();
};

} // namespace kelp
