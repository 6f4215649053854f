#pragma once

#include "ads/rewarded_video.h"
#include "ui/pop_window.h"

namespace kelp {

class CoinGetAnime;
class Text;
class stage1;

// Calls a bus full of visitors for a video, and pays what they spend. The floor and the fishing scene each have one.
class BusPop : public PopWindow {
public:
    static BusPop& build(Node& parent);

    Handle<Node> ADButton;
    // The views before and after the video, and the bonus in each.
    Handle<Node> PreAD;
    Handle<Node> PostAD;
    Handle<Text> MMonyeText;
    Handle<Text> MMonyeText_2;
    // Only on the floor, whose HUD counts the bonus up.
    Handle<stage1> st1Obj;
    Handle<CoinGetAnime> CoinAnime;

    void SetMoney(double mBonusIn);
    // Whether the bonus was taken since it last opened.
    bool IsAd() const { return isAd; }

protected:
    void setUp() override;
    void onOpening() override;
    void onClosing() override;

private:
    void OnADButton();
    void RewordCallback();
    void SetUI(bool isPreAD);

    RewardedVideo video;
    double mBonus = 0;
    bool isAd = false;
};

} // namespace kelp
