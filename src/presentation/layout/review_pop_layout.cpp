/*
 * Builds the review pop as one window that holds three panels: a question with three faces, a
 * request for a review and a goodbye. The panels share a helper for the guide, the stars and the
 * text, and add their own buttons below. They all lie at the same place in the window, so they are
 * meant to be shown one at a time.
 */
#include "presentation/review_pop.h"

#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::ButtonColor;

Node& addPanel(Node& body, std::string name, const char* guidePose, std::string text) {
    Node& panel = body.addChild(std::move(name));
    Node& water = ui::showcase(panel, "Water", {0, 110}, {510, 250});
    ui::picture(water, "Guide", guidePose, {0, -116}, 0.72f);
    // The stars form an arch that falls away from the middle: at x = 130 the height is 130 - 91 =
    // 39, at x = 200 it is -10. The period also depends on x, from 1.2 on the far left to 1.6 on
    // the far right, so no two pulse together.
    for (const float x : {-200.0f, -130.0f, 130.0f, 200.0f}) {
        Node& star = ui::picture(water, "Star", "icon_star", {x, 130 - std::abs(x) * 0.7f}, 1.2f).node();
        ui::keepPulsing(star, 1.15f, 1.4f + x / 1000);
    }
    ui::label(panel, "Text", std::move(text), {0, -72}, {510, 84}, ui::Font(26).wrapped());
    return panel;
}

// The button gets an empty caption because the face and the text are separate children, one above
// the other.
Node& faceButton(Node& panel, std::string name, const char* face, std::string caption, float x, ButtonColor color) {
    Node& button = ui::button(panel, std::move(name), "", {x, -194}, {160, 124}, color);
    ui::picture(button, "Face", face, {0, 20});
    ui::label(button, "Label", std::move(caption), {0, -30}, {136, 32}, ui::Font(23));
    return button;
}

} // namespace

ReviewPop& ReviewPop::build(Node& parent) {
    auto& pop = ui::addPop<ReviewPop>(parent, "ReviewPop");
    Node& body = ui::addWindow(pop, "Your opinion", {570, 580});

    pop.Pop1 = addPanel(body, "Pop1", "guide_welcome", "Director, how do you like\nKelpwick so far?");
    pop.Pop1_BadButton = faceButton(*pop.Pop1, "Pop1_BadButton", "review_bad", "Not much", -175, ButtonColor::Cream);
    pop.Pop1_NormalButton =
        faceButton(*pop.Pop1, "Pop1_NormalButton", "review_normal", "It's okay", 0, ButtonColor::Cream);
    pop.Pop1_GoodButton = faceButton(*pop.Pop1, "Pop1_GoodButton", "review_good", "Love it!", 175, ButtonColor::Yellow);

    pop.Pop2 =
        addPanel(body, "Pop2", "guide_cheer", "That makes our day! Would you\nleave a review on the store page?");
    pop.Pop2_CloseButton =
        ui::button(*pop.Pop2, "Pop2_CloseButton", "No, thanks", {-132, -194}, {240, 80}, ButtonColor::Cream);
    pop.Pop2_OKButton = ui::button(*pop.Pop2, "Pop2_OKButton", "Sure!", {132, -194}, {240, 80});

    pop.Pop3 = addPanel(body, "Pop3", "guide_wave", "Thank you for your time.\nThe animals are waiting for you!");
    pop.Pop3_CloseButton = ui::button(*pop.Pop3, "Pop3_CloseButton", "OK", {0, -194}, {240, 80});
    return pop;
}

} // namespace kelp
