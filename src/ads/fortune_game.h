#pragma once

#include "ads/still_interstitial.h"
#include "engine/tween/sequence.h"
#include "ui/share_pop_base.h"

namespace kelp {

class InterSharePop : public SharePopBase {
public:
    // The fish, the fortune's picture, the lucky item and the stamp.
    void SetResult(const std::string& resultText, Sprite resultSp1, Sprite resultSp2, Sprite resultSp3,
                   Sprite resultSp4);
};

// A goldfish that circles the pond on an ellipse, which its own node tilts.
class InterFish : public Component {
public:
    static InterFish& build(Node& parent);

    Handle<Node> PosObj;
    Handle<Image> Hontai;

    void SetFishType(int typeIn);
    int GetFishType() const { return type; }
    void SetBaseRotate(float angle) { node().setRotation(angle); }
    void SetStartRotate(float angle) { nDegree = angle; }
    void StartAnimation();
    void StopAnimation() { isAnimation = false; }

protected:
    void onStep() override;

private:
    void place();

    float nDegree = 0.0f;
    int type = 1;
    bool isAnimation = false;
};

// The still interstitial's pastime: scoop one of five goldfish and read a fortune.
class InterAdMC : public BaseInterAdMC {
public:
    static constexpr int FISH_NUM = 5;

    static void buildTemplate(Node& root);

    // The pond, which lies over the result. A poi is the paper scoop.
    Handle<Node> PlayObj;
    Handle<Node> FishField;
    Handle<Node> Poi1;
    Handle<Node> Poi2;
    Handle<Image> GetFish;

    // The result. A hachi is the bowl.
    Handle<Node> Hachi;
    Handle<Image> GetFish2;
    Handle<Image> Stamp;
    Handle<Node> TextSet;
    Handle<Image> ResultImg1;
    Handle<Image> ResultImg2;
    Handle<Text> LuckText;
    Handle<Text> ResultText;
    Handle<Text> ItemText;
    Handle<Node> ShareButton;
    Handle<InterSharePop> interSharePop;

    std::vector<Handle<InterFish>> Fishes;

    void _start() override;
    void _stop() override;

protected:
    void onFirstFrame() override;

private:
    void StartAnimation();
    void StopAnimation();
    void RemoveFishMouseEvents();
    void OnFishTouch(const MouseEvent& e);
    void StartResultAnimation(int fishIndex);
    void drawFortune(int fishType);
    void setStartState(Vec2 fishPlace);
    void OnShareButton();
    void SharePopClosed();

    Sequence sequence;
    std::string shareText;
    // From the scoop until the result is complete.
    bool isAnimation = false;
    bool isShareSet = false;
};

} // namespace kelp
