#pragma once

#include "ui/share_pop_base.h"

namespace kelp {

// Shares the main-tank animal that the DX machine has just given.
class GachaSharePop : public SharePopBase {
public:
    static GachaSharePop& build(Node& parent);

    void SetBFish(const std::string& fishName, int index);
};

} // namespace kelp
