#pragma once

#include "ads/rewarded_video.h"
#include "ui/pop_window.h"

namespace kelp {

class Text;

// Offers to end the show's cool-down for a rewarded video.
class ShowADPop : public PopWindow {
public:
    static ShowADPop& build(Node& parent);

    Handle<Node> ADButton;
    Handle<Text> CloseButtonText;
    Handle<Text> Text1;
    // The look of the close button once it starts the show.
    Handle<Node> StartFace;

    // Whether a video was watched since it last opened; closing it then starts a show.
    bool isAD() const { return !ADButton->isShown(); }

protected:
    void setUp() override { bindButton(ADButton, &ShowADPop::PlayReword); }
    void onOpening() override { SetUI(true); }

private:
    void SetUI(bool isDefault);
    void PlayReword();
    void RewordCallback();

    RewardedVideo video;
};

} // namespace kelp
