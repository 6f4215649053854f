#pragma once

#include "ui/pop_window.h"

namespace kelp {

// Says that a video could not be played. Every pop that offers a rewarded video has one of its own.
class ADFailPop : public PopWindow {
public:
    static ADFailPop& build(Node& parent);
};

} // namespace kelp
