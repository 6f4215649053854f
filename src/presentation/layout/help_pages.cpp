/*
 * Builds two windows of help: the illustrated steps of play, and the explanation of the letters
 * that stand for large amounts of money. The steps come from one table through addPlaySteps, which
 * takes a position and a count so that another window can show just the first few. The money
 * window holds two frames, one for the tutorial and one for the manual, around a shared ladder of
 * units.
 */
#include "presentation/layout/help_pages.h"

#include "presentation/settings_pop.h"
#include "presentation/unit_tutorial_pop.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

struct PlayStep {
    const char* picture;
    const char* heading;
    const char* text;
};

constexpr std::array<PlayStep, 5> playSteps{{
    {"help_fishing", "Go fishing", "Every new animal gets a tank and earns money for you."},
    {"help_levels", "Level up", "Spend money on your animals, and they earn even more."},
    {"help_hearts", "Collect Heart Coins", "Happy visitors drop them. Use them to train whole ranks."},
    {"help_show", "Put on a show", "Win big animals from capsules for the main tank."},
    {"help_rest", "Take a break", "Sales go on for up to two hours while you are away."},
}};

// Each rung is a thousand of the one before, with a heap of coins to match.
void addUnitLadder(Node& parent) {
    // Each pair reads as 1000 of the first unit equals 1.00 of the second, and each rung begins
    // with the unit the one above ended on.
    constexpr std::array rungs{std::pair{"A", "B"}, std::pair{"B", "C"}, std::pair{"C", "D"}};
    for (int i = 0; const auto& [lower, higher] : rungs) {
        Node& row = ui::plate(parent, "Rung", {0, 88 - 92 * static_cast<float>(i)}, {500, 82}, palette::foam).node();
        const auto amount = [&](const char* number, const char* unit, float x) {
            ui::label(row, "Amount", fmt::format("{}<color=#F42867>{}</color>", number, unit), {x, 0}, {150, 60},
                      ui::Font(38));
        };
        amount("1000", lower, -152);
        ui::label(row, "Equals", "=", {-48, 0}, {40, 60}, ui::Font(38, palette::slate));
        amount("1.00", higher, 44);
        // Raises i only after the row's position has used it: the rungs stand at 88, -4 and -96,
        // and their pictures are numbered 1 to 3.
        ui::picture(row, "Coins", fmt::format("help_coins_{}", ++i), {180, 0});
    }
    ui::label(parent, "Rule", "Every 1000 times more,\nthe letter moves on by one.", {0, 182}, {500, 76}, ui::Font(26));
    ui::label(parent, "Alphabet", "A, B, C ... Z, then Za, Zb ... Zz", {0, -172}, {500, 40},
              ui::Font(24, palette::slate));
}

} // namespace

// Shows the first `count` steps downwards from `top`, the centre of the first row. A count above
// five throws from at(); zero or less adds nothing.
void ui::addPlaySteps(Node& parent, Vec2 top, int count) {
    for (int i = 0; i < count; ++i) {
        const PlayStep& step = playSteps.at(static_cast<std::size_t>(i));
        // Rows are one playStepHeight apart but 10 shorter, which leaves the gap between them.
        Node& row = plate(parent, "Step", top - Vec2{0, playStepHeight * static_cast<float>(i)},
                          {532, playStepHeight - 10}, palette::foam)
                        .node();
        picture(row, "Picture", step.picture, {-184, 0});
        label(row, "Heading", step.heading, {80, 33}, {340, 36}, Font(26).left());
        label(row, "Text", step.text, {80, -18}, {340, 64}, Font(21, palette::slate).left().wrapped());
    }
}

HowToPop& HowToPop::build(Node& parent) {
    auto& pop = ui::addPop<HowToPop>(parent, "HowToPop");
    Node& body = ui::addWindow(pop, "How to play", {590, 800});
    ui::addPlaySteps(body, {0, 277}, std::ssize(playSteps));
    ui::label(body, "Hint", "Drag up and down to look around the aquarium.", {0, -348}, {540, 32}, ui::Font(21));
    ui::addCornerClose(pop);
    return pop;
}

UnitTutorialPop& UnitTutorialPop::build(Node& parent) {
    auto& pop = ui::addPop<UnitTutorialPop>(parent, "UnitTutorialPop");
    Node& body = *pop.PopItems;

    // The two frames overlap in the same place and are kept in separate handles, so that one can
    // be shown without the other. Each has a close button of its own.
    Node& tutorial = body.addChild("TutorialItem");
    ui::panel(tutorial, "Window", "ui_window", {0, 36}, {570, 730});
    ui::titlePill(tutorial, "Money units", {0, 401});
    ui::picture(tutorial, "Guide", "ui_guide", {-186, 296});
    ui::label(tutorial, "Praise", "Wonderful, Director!\nOur savings have earned\na new letter.", {68, 294}, {364, 110},
              ui::Font(25).left().wrapped());
    pop.CloseButton2 = ui::button(tutorial, "CloseButton2", "Got it!", {0, -256}, {250, 78});
    pop.TutorialItem = tutorial;

    Node& manual = body.addChild("ManualItem");
    ui::panel(manual, "Window", "ui_window", {0, 14}, {570, 510});
    ui::titlePill(manual, "Money units", {0, 269});
    pop.CloseButton = ui::closeButton(manual, {267, 265});
    pop.ManualItem = manual;

    // Lies outside both frames because it serves either. It spans from 220 down to -192, which
    // fits inside the smaller manual window and, in the tutorial, between the praise above and the
    // button below. Moving a rung or label means checking it against both.
    pop.CommonItem = body.addChild("CommonItem");
    addUnitLadder(*pop.CommonItem);
    return pop;
}

} // namespace kelp
