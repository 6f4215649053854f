#pragma once

#include "data/game_constants.h"
#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

#include <array>

namespace kelp {

class FishingScene;
class Image;
class Text;

// One stage on the selection page: locked, for sale or released. The same four cards show every page. The scene
// listens to the child "ClickArea".
class FStageItem : public Component {
public:
    static FStageItem& build(Node& parent, Vec2 at);

    Handle<Text> StageNameText;
    Handle<Node> ReleasedItem;
    Handle<Node> UnreleasedItem;
    Handle<Node> LockedItem;
    Handle<Text> UnreleasedItem_MoneyText;
    Handle<Node> TextsItem;
    Handle<Text> LevelText;
    Handle<Text> CompNumText;
    Handle<Node> CompMark;
    Handle<Node> FishesButton;
    Handle<Node> SampleImages;
    // In the order in which they are filled: middle, left, right.
    std::array<Handle<Image>, 3> FishImages;
    Handle<Image> StageImg;
    Handle<Node> ObjeMark;
    Handle<Node> AttentionMark;
    Handle<Node> ReleaseEffect;
    Handle<FishingScene> parentScene;

    // A stage past the last leaves the card as it is.
    void SetStageNo(int stageNoIn);
    // The look inside the release pop, which keeps the name a secret.
    void SetForReleasePop();
    void RefleshStat();
    // A flash, under which the card takes its new look.
    void StartReleaseAnimation();

protected:
    void onWake() override;
    void onStep() override;

private:
    using FSTAGE_STAT = GameConstants::FSTAGE_STAT;

    void showAnimals();
    static void SetFishImage(Image& image, int fishType);
    void SetState();
    void showLook(FSTAGE_STAT look);
    void OnFishesButton();

    int stageNo = 0;
    FSTAGE_STAT stat = FSTAGE_STAT::LOCKED;
    double relCost = 0;
    float deltaTime = 0.0f;
    Sequence sequence;
};

} // namespace kelp
