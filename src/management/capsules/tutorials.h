#pragma once

#include "ui/arrow_message_pop.h"

namespace kelp {

class BigTankManager;
class GachaPop;

// Points out the capsule button once the main tank is open. Its last line is done only by a tap on the capsule, which
// opens the capsule window as the button does, at the DX machine; until then the pop stays, and so does the queue of
// pops behind it.
class GachaTutorialPop : public ArrowMessagePop {
public:
    static GachaTutorialPop& build(Node& parent, Node& gachaButton, GachaPop& gachaPop);

    GachaTutorialPop();

    Handle<Node> GachaButton;
    Handle<GachaPop> gachaPop;
    // A copy of the button that is not dimmed, and takes the tap meant for it.
    Handle<Node> GachImg;

    void EnableTap(bool isTapAreaEnable) override;

protected:
    void setUp() override;
    void onStep() override;
    void onOpening() override;
    void onOpened() override;
    void onCue(int index) override;
    void onClosing() override;

private:
    bool isOnLastLine() const { return textIndex + 1 == messageNum(); }
    void OnGachImg();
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
