#pragma once

#include "ui/pop_window.h"

namespace kelp {

class FishingScene;
class FStageItem;
class Text;

// Sells a stage. While the money is short it covers its button and watches the money come in.
class ReleasePop : public PopWindow {
public:
    static ReleasePop& build(Node& parent);

    Handle<Node> ReleaseButton;
    Handle<Node> DisableImg;
    Handle<FStageItem> stageItem;
    Handle<Text> CostText;
    Handle<Text> CurrentMoneyText;
    Handle<FishingScene> fs;

    void SetStageNo(int stageNoIn);

protected:
    void setUp() override { bindButton(ReleaseButton, &ReleasePop::OnReleaseButton); }
    void onStep() override;

private:
    void OnReleaseButton();

    int stageNo = 0;
    double relCost = 0;
    float deltaTime = 0.0f;
};

} // namespace kelp
