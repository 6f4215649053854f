#pragma once

#include "ads/rewarded_video.h"
#include "ui/pop_window.h"

namespace kelp {

class FishingScene;
class Text;

// Slides out of the rod shelf while the regular rods are on their way, and offers them at once for a video. It has no
// close button: the shelf toggles it and the delivery closes it.
class RodRecoverPop : public Component {
public:
    static RodRecoverPop& build(Node& parent);

    // The marks on the shelf while the panel is open and while it is closed.
    Handle<Node> Kaihuku_PopOnItem;
    Handle<Node> Kaihuku_PopOffItem;
    Handle<Node> PopItems;
    Handle<Node> ADButton;
    Handle<FishingScene> fs;

    bool isOpen() const { return node().isShown(); }
    // Both are ignored while the panel slides.
    void ShowWindow();
    void CloseWindow();
    // Closes it if it is open, after the opening if need be.
    void closeWhenOpen();

protected:
    void onWake() override;

private:
    void PlayReword();
    void showMark(bool isOn) const;

    RewardedVideo video;
    bool isAnimationNow = false;
    bool isCloseWaiting = false;
};

// What the cast button opens when the chosen rod has run out: rods for a video. It stays open after the reward.
class RodOfferPop : public PopWindow {
public:
    Handle<Node> ADButton;
    // What the window shows before and after the reward.
    Handle<Node> PreAD;
    Handle<Node> PostAD;
    Handle<Text> CloseButton_Text;
    Handle<FishingScene> fs;

protected:
    RodOfferPop(const char* videoPlacement, void (FishingScene::*giveRods)())
        : placement(videoPlacement), reward(giveRods) {}

    void setUp() override { bindButton(ADButton, &RodOfferPop::PlayReword); }
    void onOpening() override { showState(false); }

private:
    void PlayReword();
    void RewordCallback();
    void showState(bool isRewarded) const;

    const char* placement;
    void (FishingScene::*reward)();
    RewardedVideo video;
};

// For the regular rods.
class RodADRecoverPop : public RodOfferPop {
public:
    static RodADRecoverPop& build(Node& parent);

    RodADRecoverPop();
};

// For golden rods.
class PRodRecoverPop : public RodOfferPop {
public:
    static constexpr int rodsPerVideo = 2;

    static PRodRecoverPop& build(Node& parent);

    PRodRecoverPop();
};

} // namespace kelp
