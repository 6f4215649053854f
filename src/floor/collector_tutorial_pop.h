#pragma once

#include "ui/arrow_message_pop.h"

namespace kelp {

// Introduces the collecting machine, the first time that enough heart coins lie about.
class CleanTutorialPop : public ArrowMessagePop {
public:
    static CleanTutorialPop& build(Node& parent, Node& cleanButton);

    CleanTutorialPop();

    // The HUD's button, and its likeness above the backdrop.
    Handle<Node> CleanButton;
    Handle<Node> ButtonImg;
    Handle<Node> CleanImage;

protected:
    void onStep() override;
    void onOpening() override;
    void onCue(int index) override;
    void onClosing() override;

private:
    void ShowImage2();
};

} // namespace kelp
