#pragma once

#include "ui/pop_window.h"

namespace kelp {

class UpGradeWindowMng;

// Asks whether the performance may be stopped, when the management window has changed the main tank during a show.
class ShowStopPop : public PopWindow {
public:
    static ShowStopPop& build(Node& parent, UpGradeWindowMng& window);

    Handle<Node> YesButton;
    Handle<Node> NoButton;
    Handle<UpGradeWindowMng> ugMng;

protected:
    void setUp() override;

private:
    void answer(bool isYes);
};

} // namespace kelp
