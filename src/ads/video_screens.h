#pragma once

#include "ads/ad_screens.h"

namespace kelp {

// The television that warms up before an interstitial video.
class PreInter : public BasePreInter {
public:
    static void buildTemplate(Node& root);

    Handle<Node> TextImage;
    std::vector<Handle<Node>> TVLines;

    void _start() override;
    void _stop() override;

protected:
    void onStep() override;

private:
    void SetTVLines();

    float deltaTime = 0.0f;
    // Since the scan lines last changed; negative while they stand still.
    float deltaTime2 = -1.0f;
    std::size_t tvLineIndex = 0;
};

// A turning mark, and a button to give up the wait for a rewarded video.
class VideoLoading : public BaseVideoLoading {
public:
    static void buildTemplate(Node& root);

    Handle<Node> nowLoading;
    Handle<Node> CancelButton;

    void Show() override;
    void OnCloseButton() { Close(true); }

protected:
    void onWake() override;
    void onStep() override;

private:
    void StartBallAnimation();

    float deltaTime = 0.0f;
    float curAngle = 360.0f;
};

} // namespace kelp
