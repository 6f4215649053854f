#pragma once

#include "ads/rewarded_video.h"
#include "ui/pop_window.h"

namespace kelp {

class Text;

// Offers capsule tickets for a rewarded video. The capsule window opens it, and recounts its tickets on StartClosed.
class ChicketADPop : public PopWindow {
public:
    static constexpr int ticketsPerVideo = 3;

    static ChicketADPop& build(Node& parent);

    Handle<Node> ADButton;
    // What the window says before and after the reward.
    Handle<Node> PreAD;
    Handle<Node> PostAD;
    Handle<Text> CloseButton_Text;

protected:
    void setUp() override;
    void onOpening() override;

private:
    void PlayReword();
    void RewordCallback();
    void showState(bool isRewarded);

    RewardedVideo video;
};

} // namespace kelp
