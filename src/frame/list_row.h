#pragma once

namespace kelp {

// What a recycled list asks of a component on each of its row nodes.
class INode {
public:
    virtual ~INode() = default;

    // Fill the node for row `index`, counted from 1, and show it; hide it if the index is outside 1 to `Range`.
    virtual void OnUpdateData(int index, int Range) = 0;
};

} // namespace kelp
