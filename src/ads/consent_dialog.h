#pragma once

#include "ui/pop_window.h"

namespace kelp {

// Asks the player to accept the terms, at every start of the title until they have. Refusing ends the game.
class ConsentDialog : public PopWindow {
public:
    static ConsentDialog& build(Node& parent);

    Handle<Node> AgreeButton;
    Handle<Node> DisagreeButton;
    // The backdrop covers the title's own links to these pages.
    Handle<Node> PrivacyButton;
    Handle<Node> TermsButton;

protected:
    void setUp() override;

private:
    void OnAgreeButton();
    void OnDisagreeButton();
};

} // namespace kelp
