#pragma once

#include "ui/message_pop.h"

#include <array>

namespace kelp {

// Explains heart coins, a moment after the first one has been picked up.
class SMoneyHintPop : public MessagePop {
public:
    static SMoneyHintPop& build(Node& parent);

    SMoneyHintPop();

    // The frame, and inside it the holder of the pictures, one of which shows at a time.
    Handle<Node> ImageBase;
    Handle<Node> ImageCG;
    std::array<Handle<Node>, 2> Images;

protected:
    void onCue(int index) override;
    void onClosing() override;

private:
    void showOnly(const Handle<Node>& image);
};

} // namespace kelp
