#pragma once

#include "ui/pop_window.h"

namespace kelp {

// Explains the letters after amounts of money: once by itself, at the first million, and whenever the settings ask.
class UnitTutorialPop : public PopWindow {
public:
    static UnitTutorialPop& build(Node& parent);

    Handle<Node> CloseButton2;
    // The explanation, and what surrounds it on each of the two occasions.
    Handle<Node> CommonItem;
    Handle<Node> TutorialItem;
    Handle<Node> ManualItem;

    void SetType(bool isTutorial);

protected:
    void setUp() override { bindButton(CloseButton2, &PopWindow::OnCloseButton); }
    void onClosing() override;
};

} // namespace kelp
