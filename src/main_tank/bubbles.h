#pragma once

#include "engine/scene/component.h"

namespace kelp {

// The bubbles that rise in the main tank, each on a loop of its own. They run on while their node is hidden.
class BigTankBubble : public Component {
protected:
    void onFirstFrame() override;
};

} // namespace kelp
