#pragma once

#include "ui/pop_window.h"

namespace kelp {

class Image;
class Text;

// Shows what a tank's next rank would cost and bring. It only informs: its rank-up button does nothing.
class TankRUPop : public PopWindow {
public:
    static TankRUPop& build(Node& parent);

    Handle<Node> RankUpButton;
    Handle<Text> NameText;
    Handle<Text> MoneyText;
    Handle<Text> CurRankText;
    Handle<Text> NextRankText;
    Handle<Text> NextAbiText;
    Handle<Text> CurSMoneyText;
    Handle<Text> CostSMoneyText;

    void SetTankID(int tankID);

protected:
    void setUp() override;
    void onStep() override;

private:
    void showHeartCoins();

    float deltaTime = 0.0f;
};

// The hint over a locked tank: the animal that opens it and the fishing stage where that animal lives. The floor moves
// its node to the tank.
class TankUnreleasedPop : public PopWindow {
public:
    static TankUnreleasedPop& build(Node& parent);

    Handle<Node> ClearArea;
    Handle<Image> CharaImage;
    Handle<Image> FSImage;
    // For a released stage.
    Handle<Node> DefFrame;
    Handle<Node> StageNameItem;
    Handle<Text> StageNameText;
    // For one that is not.
    Handle<Node> UnrelFrame;
    Handle<Node> RelCostItem;
    Handle<Text> RelCostText;

    void SetTankNo(int tankNo);
    void ShowWindow() override;
    void CloseWindow() override;

protected:
    void setUp() override { bindButton(ClearArea, &PopWindow::OnCloseButton); }

private:
    void showPictures(int animal, int stage);
};

} // namespace kelp
