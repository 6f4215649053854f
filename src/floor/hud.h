#pragma once

#include "engine/scene/node.h"

namespace kelp {

class AchievementPop;
class FiverAnime;
class Text;
class UpGradeUI;
class stage1;

// What the next fishing stage costs, if one is for sale.
std::optional<double> nextStageCost();

// The floor's HUD but for its amounts, which stage1 writes: which buttons and marks show, and the change to the show's
// layer.
class BaseUIManager : public Component {
public:
    // The list button's local y once the levelling strip is gone.
    static constexpr float listButtonY = -360.4f;

    // Also sets the links of `st1` into the HUD.
    static BaseUIManager& build(Node& parent, stage1& st1);

    Handle<Node> UpperUI;
    Handle<Node> LowerUI;
    // Stops touches while the show's layer fades in.
    Handle<Node> TouchCover;
    // What the upper band shows outside a show, during one, and all along.
    Handle<Node> ShowOffObj;
    Handle<Node> ShowOnObj;
    Handle<Node> MainMoneyObj;
    Handle<FiverAnime> fiverAnime;

    Handle<Node> AchievementButton;
    Handle<Node> JishaButton;
    Handle<Node> CameraButton;
    Handle<Node> SettingButton;
    Handle<Node> AcceButton;
    Handle<Node> ListButton;

    Handle<Node> FishingButton_Amark;
    Handle<Node> AchButton_Amark;
    Handle<Node> AcceAMark;
    Handle<Node> GachaButton_Mini;
    Handle<Node> GachaButton_DX;
    Handle<Node> Bus_WaitItem;
    Handle<Text> BusTimeText;
    // The price of the next fishing stage.
    Handle<Node> FB_Info;
    Handle<Text> FB_Info_MoneyText;

    // The levelling strip, the node that holds it, and what takes its place when every animal is at the top level.
    Handle<UpGradeUI> upGradeUI;
    Handle<Node> StripPlace;
    Handle<Node> UGMaxCover;
    Handle<AchievementPop> achievementPop;

    // Only the amounts, for the opening story.
    void SetTutorialType1() { setButtonsShown(false); }
    void SetNormalType() { setButtonsShown(true); }
    // Finishes a set-up that hiding the HUD cut short.
    void Reinit();
    void SetNonUG();

    void SetShowMode(bool toShow);
    void SetShowUpAnime();
    void SetMainUIOff();

protected:
    void onFirstFrame() override { Reinit(); }
    void onStep() override;

private:
    Task Init();
    void SetAchAmark();
    void SetFBInfo();
    void refreshButtons();
    void setButtonsShown(bool areShown);

    TaskHandle setUpTask;
    bool isInit = false;
    float deltaTime = 0.0f;
};

// The collecting machine's round button, of which its tutorial shows a likeness.
Node& addCollectorButton(Node& parent, std::string name, Vec2 at);

} // namespace kelp
