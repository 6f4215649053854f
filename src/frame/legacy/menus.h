#pragma once

#include "engine/scene/node.h"

namespace kelp {
class StageController;
}

namespace kelp::legacy {

// The escape game's menu, which takes the place of the rest of the screen's furniture.
class Menu : public Component {
public:
    Handle<Node> MenuWindow;
    Handle<Node> ItemBox;
    Handle<Node> RoomNameBg;
    Handle<Node> ContentsWindow;
    Handle<Node> UI_top_frame;

    void MenuShow();
    void MenuClose();

private:
    void setOpen(bool isOpen) const;

    // The text window was open when the menu opened.
    bool activeFlg = false;
};

// A small menu that only fades, with a button to the fishing scene.
class MenuPop : public Component {
public:
    Handle<Node> Pop;
    Handle<Node> FishingButton;
    Handle<Node> CloseButton;
    Handle<StageController> stageController;
    bool isPopAnimationNow = false;
    // The strength of an effect on the pop's picture, for a scene that gives it one: 0 to 3, in step with the fade.
    float _Factor = 0.0f;

    void ShowWindow();
    void CloseWindow();
    void OnFishingButton();
    void OnCloseButton() { CloseWindow(); }

protected:
    void onFirstFrame() override;
    void onStep() override;
};

} // namespace kelp::legacy
