#pragma once

#include "ui/pop_window.h"

namespace kelp {

// Says that a video could not be played. RewardedVideo opens it.
class ADFailPop : public PopWindow {
public:
    static ADFailPop& build(Node& parent);
};

} // namespace kelp
