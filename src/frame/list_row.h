#pragma once

#include "engine/scene/node.h"

namespace kelp {

// What a recycled list asks of a component on each of its row nodes.
class INode {
public:
    virtual ~INode() = default;

    // Fill the node for row `index`, counted from 1, and show it; hide it if the index is outside 1 to `Range`.
    virtual void OnUpdateData(int index, int Range) = 0;
};

// Shows or hides a row node as OnUpdateData() must, and answers whether it is to be filled.
inline bool showIfInRange(Node& row, int index, int Range) {
    row.setShown(index >= 1 && index <= Range);
    return row.isShown();
}

} // namespace kelp
