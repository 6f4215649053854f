#pragma once

#include "ui/message_pop.h"

namespace kelp {

class BigTankManager;

// What the two capsule tutorials share: their pace and a bobbing arrow.
class ArrowTutorialPop : public MessagePop {
public:
    Handle<Node> Message_;
    Handle<Node> Arrow;
    Handle<Node> ArrowImage;

protected:
    explicit ArrowTutorialPop(std::span<const std::string_view> lines) : MessagePop(lines, 0.02f, 0.4f) {}

    void onClosing() override;

    // Both are ignored while either runs.
    void SetArrowDispAnime();
    void SetArrowHideAnime();

private:
    void SetArrowAnime();

    Sequence arrowDispSeq;
    Sequence arrowAnimeSeq;
};

// Points out the capsule button once the main tank is open.
class GachaTutorialPop : public ArrowTutorialPop {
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
class GachaTutorial2Pop : public ArrowTutorialPop {
public:
    static GachaTutorial2Pop& build(Node& parent, BigTankManager& tank, Node& showSign);

    GachaTutorial2Pop();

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
