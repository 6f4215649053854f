#pragma once

#include "ui/arrow_message_pop.h"

namespace kelp {

class BigTankManager;

// Points out the capsule button once the main tank is open.
class GachaTutorialPop : public ArrowMessagePop {
public:
    static GachaTutorialPop& build(Node& parent, Node& gachaButton);

    GachaTutorialPop();

    Handle<Node> GachaButton;
    // A copy of the button that is not dimmed.
    Handle<Node> GachImg;

protected:
    void onOpening() override;
    void onOpened() override;
    void onCue(int index) override;
    void onClosing() override;
};

// Points out the show after the first main-tank animal.
class GachaTutorial2Pop : public ArrowMessagePop {
public:
    static GachaTutorial2Pop& build(Node& parent, BigTankManager& tank, Node& showSign);

    GachaTutorial2Pop();

    Handle<Node> Message_;
    Handle<BigTankManager> btMnger;
    Handle<Node> showSign;
    Handle<Node> cutOut;
    // The cut-out's hole, which carries the arrow.
    Handle<Node> spotlight;

protected:
    void onOpening() override;
    void onOpened() override;
    void onCue(int index) override;

private:
    void SetMessageShow();
};

} // namespace kelp
