#pragma once

#include "ads/ad_screens.h"

namespace kelp {

// The game's own full-screen ad: it covers the scene and holds the medium rectangle until it is closed.
class BaseInterAdMC : public InHouseScreen {
public:
    // The box that the rectangle fills.
    Handle<Node> AdDummy;
    Handle<Node> closeButton;
    // Such a one stays in its scene and ends with it. Any other parks itself out of view, to be used again.
    bool _inInterAdScene = false;

    void _start() override;
    void _stop() override;
    bool isStart() const override { return _isStart; }
    void onCloseButton();
    void HideAds();
    void UnhideAds();

protected:
    void onDestroy() override;

private:
    bool _isStart = false;
};

// Hosts the still interstitial in "InterstitialScene", between two other scenes.
class InterAdScene : public Component {
public:
    static void buildScene(Node& scene);

    Handle<BaseInterAdMC> interAdMC;

    void _start() { interAdMC->_start(); }
    void onCloseButton();

protected:
    void onWake() override;
    void onDestroy() override;
};

} // namespace kelp
