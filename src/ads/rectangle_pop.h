#pragma once

#include "ads/ad_provider.h"
#include "engine/scene/node.h"

namespace kelp {

class Text;

// A screen for trying the medium rectangle and a rewarded video, which pays nothing. Nothing in the game opens it.
class RectanglePop : public Component {
public:
    static RectanglePop& build(Node& parent);

    Handle<Node> adTarget;
    Handle<Text> debugText;
    Handle<Node> VideoButton;
    Handle<Node> CloseButton;

    void _start();
    void _stop();
    void playVideo();

protected:
    void onWake() override;

private:
    void RewardedAdClosedCallback(RewardedAdResult result);
};

} // namespace kelp
