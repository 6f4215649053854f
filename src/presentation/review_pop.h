#pragma once

#include "ui/pop_window.h"

namespace kelp {

// Asks once how the player likes the game and, if they do, offers the store page.
class ReviewPop : public PopWindow {
public:
    static ReviewPop& build(Node& parent);

    // The rating, the request and the thanks. One shows at a time.
    Handle<Node> Pop1;
    Handle<Node> Pop2;
    Handle<Node> Pop3;
    Handle<Node> Pop1_GoodButton;
    Handle<Node> Pop1_NormalButton;
    Handle<Node> Pop1_BadButton;
    Handle<Node> Pop2_OKButton;
    Handle<Node> Pop2_CloseButton;
    Handle<Node> Pop3_CloseButton;

protected:
    void setUp() override;
    void onOpening() override { SetUI(Pop1); }
    void onClosing() override;

private:
    void SetUI(const Handle<Node>& panel);
};

} // namespace kelp
