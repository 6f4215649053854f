#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/event.h"
#include "main_tank/show/show_state.h"

namespace kelp {

class CurtainAnime;
class Text;

// The sign before the main tank that starts a show, or counts down to the next one.
class ShowItem : public Component {
public:
    enum class Request { Recovery = 0, Show = 1 };

    static ShowItem& build(Node& tank, CurtainAnime& curtain);

    Handle<Node> ShowButton;
    // The whole sign, and the board on it that flips.
    Handle<Node> ShowSign;
    Handle<Node> ShowSignBase;
    Handle<Node> Sign_Wait;
    Handle<Node> Sign_Avail;
    Handle<Text> Sign_CoolTimeText;
    Handle<CurtainAnime> curtainAnime;

    Event<Request> SignClicked;

    void SetShowState(SHOW_STATE stateIn);
    SHOW_STATE GetShowState() const { return showState; }
    // Whether the sign belongs on the screen; a screenshot hides it for a moment.
    bool isOnOffer() const { return showState == SHOW_STATE::WAIT || showState == SHOW_STATE::AVAIL; }

protected:
    void onWake() override;
    void onStep() override;

private:
    void OnShowButton();
    void flip();
    void showFace(bool isAvailable);

    SHOW_STATE showState = SHOW_STATE::WAIT;
    bool isSignAnimation = false;
};

} // namespace kelp
