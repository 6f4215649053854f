#pragma once

#include "ads/rewarded_video.h"
#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

namespace kelp {

class AnimationPlayer;
class Text;

// Offers the chest's heart coins for a video.
class PresentPop : public PopWindow {
public:
    static PresentPop& build(Node& parent);

    Handle<Node> ADButton;
    Handle<Text> CountText;
    Handle<Text> ExpText;
    Handle<Node> ClosedChest;
    Handle<Node> OpenChest;

    void SetSMoney(int value);
    // Whether the gift was taken since it last opened.
    bool IsGot() const { return isGot; }

protected:
    void setUp() override;
    void onOpening() override;
    void onClosing() override;

private:
    void OnADButton();
    void RewordCallback();
    void SetUI(bool isDefault);

    RewardedVideo video;
    int smoney = 0;
    bool isGot = false;
};

// The treasure chest that sinks into the main tank. It waits there until its gift is taken, then opens and fades away.
class PresentBox : public Component {
public:
    // Hidden until SetEnable().
    static PresentBox& build(Node& water, PresentPop& pop);

    // The closed lid and the open one.
    Handle<Node> Cover1;
    Handle<Node> Cover2;
    Handle<Node> Front;
    Handle<Node> Coin;
    Handle<AnimationPlayer> ssRootCoin;
    Handle<PresentPop> presentPop;

    void SetEnable();

protected:
    void onWake() override;
    void onStep() override;

private:
    void OnTouch();
    void PopClosed();
    void SetLoopAnimation();
    void SetOpenAnimation();
    void SetDisable();

    // Taps are ignored while it sinks, while its pop is open and once it is empty.
    bool isTouched = false;
    bool isCoinAnimationNow = false;
    // The sinking or the fading, and the wobble or the coin's rise.
    Sequence sequence1;
    Sequence sequence2;
};

} // namespace kelp
