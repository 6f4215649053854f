#pragma once

#include "engine/scene/node.h"

namespace kelp {

class AnimationPlayer;

// The open sea that fills the screen when the DX machine gives a new animal. The animal swims up as a shadow in the
// dark; then the light comes on.
class NewAnimalStage : public Component {
public:
    // The key of the animal's animation at which it gets its colours.
    static constexpr std::string_view colourKey = "黒解除";

    // Hidden until present().
    static NewAnimalStage& build(Node& parent);

    Handle<Node> sea;
    Handle<Node> seabed;
    // The rays and sparkles, which come with the light.
    Handle<Node> splendour;
    Handle<AnimationPlayer> arrival;
    Handle<AnimationPlayer> confetti;

    void present(int animal);

protected:
    void onWake() override;

private:
    void setLit(bool isLit);
};

} // namespace kelp
