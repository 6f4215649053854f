#pragma once

#include "ui/pop_window.h"

namespace kelp {

// Asks whether the performance may be stopped, when the management window has changed the main tank during a show.
class ShowStopPop : public PopWindow {
public:
    static ShowStopPop& build(Node& parent);

    Handle<Node> YesButton;
    Handle<Node> NoButton;

    // True for yes; as the pop begins to close.
    Event<bool> Answered;

protected:
    void setUp() override {
        bindButton(YesButton, [this] { answer(true); });
        bindButton(NoButton, [this] { answer(false); });
    }

private:
    void answer(bool isYes) {
        Answered.raise(isYes);
        CloseWindow();
    }
};

} // namespace kelp
