#pragma once

#include "ui/message_pop.h"

namespace kelp {

// Introduces the collecting machine, the first time that enough heart coins lie about.
class CleanTutorialPop : public MessagePop {
public:
    static CleanTutorialPop& build(Node& parent, Node& cleanButton);

    CleanTutorialPop();

    // The HUD's button, and its likeness above the backdrop.
    Handle<Node> CleanButton;
    Handle<Node> ButtonImg;
    // Points at that; the picture bobs inside it.
    Handle<Node> Arrow;
    Handle<Node> ArrowImage;
    Handle<Node> CleanImage;

    void SetArrowDispAnime(bool withBG);
    void SetArrowHideAnime(bool withBG);

protected:
    void onStep() override;
    void onOpening() override;
    void onCue(int index) override;
    void onClosing() override;

private:
    void ShowImage2();
    void SetArrowAnime();

    Sequence arrowDispSeq;
    Sequence arrowAnimeSeq;
};

} // namespace kelp
