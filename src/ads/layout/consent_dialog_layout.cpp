/*
 * Lays out the consent pop, from the guide's request down to the two answers, and hands its four
 * buttons to the ConsentDialog.
 */
#include "ads/consent_dialog.h"

#include "ui/pop_layout.h"

namespace kelp {

ConsentDialog& ConsentDialog::build(Node& parent) {
    using ui::ButtonColor;
    auto& pop = ui::addPop<ConsentDialog>(parent, "ConsentDialog");
    Node& body = ui::addWindow(pop, "Welcome!", {580, 560}, {0, -90});

    ui::picture(body, "Guide", "ui_guide", {-190, 60}, 1.2f);
    ui::label(body, "Request", "Before we open the doors, please read and accept our terms and privacy policy.",
              {76, 60}, {364, 140}, ui::Font(26).left().wrapped());
    pop.TermsButton = ui::button(body, "TermsButton", "Terms of Use", {-132, -70}, {248, 62}, ButtonColor::Teal);
    pop.PrivacyButton = ui::button(body, "PrivacyButton", "Privacy Policy", {132, -70}, {248, 62}, ButtonColor::Teal);
    ui::label(body, "Note", "The game is free and shows ads.\nIf you disagree, it will close.", {0, -176}, {500, 70},
              ui::Font(22, palette::slate));

    // The answers reach from x -256 to -48 and from -32 to 256, so their outer edges line up with
    // those of the two document buttons above, and the gap between them is 16 as it is there.
    pop.DisagreeButton = ui::button(body, "DisagreeButton", "Disagree", {-152, -296}, {208, 78}, ButtonColor::Cream);
    pop.AgreeButton = ui::button(body, "AgreeButton", "Agree", {112, -296}, {288, 78});
    return pop;
}

} // namespace kelp
