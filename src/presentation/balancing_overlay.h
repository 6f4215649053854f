#pragma once

#include "ads/rewarded_video.h"
#include "data/game_constants.h"
#include "engine/scene/node.h"

namespace kelp {

class FishingFieldManager;
class Text;
class stage1;

// The developers' buttons for tuning the game's pace. Its time skip is a cheat, so only debug builds put it on the
// floor.
class TestUI : public Component {
public:
    static TestUI& build(Node& parent, stage1& st1);

    Handle<Node> Houchi2HButton;
    // Shares the balancing log.
    Handle<Node> SmoneyButton;
    // Drops the heart coins of two idle hours.
    Handle<Node> RewardButton;
    Handle<Node> InterButton;
    Handle<Node> TestFButton;
    Handle<Text> TestCountText;
    Handle<stage1> st1Obj;

    // Otherwise a skip also stands for a visit's capsules and show, and must follow a simulated fishing trip.
    bool isTimeOnly = GameConstants::TIME_ONLY_TEST == 1;

    void InterstitialShow();
    // Tries the rewarded video, which pays nothing here.
    void PlayReword();
    // Replaces "LogData.txt" in the data folder with this line.
    static void textSave(const std::string& txt);
    std::vector<int> GetHitFishTypes() const;

protected:
    void onWake() override;
    void onFirstFrame() override { showCounts(); }

private:
    void OnClickButton();
    void OnSMoneyButton();
    void OnRewardButton();
    void showCounts();

    void TestFishing();
    void simulateCasts(int stageNo);

    RewardedVideo video;
    // A field of its own that is never shown, made for the first simulation.
    Handle<FishingFieldManager> field;
};

} // namespace kelp
