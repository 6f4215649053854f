/*
 * Builds the popup that trains all animals of a rank, as three layers on top of each other under
 * PopItems. DefaultItem offers the training with its cost and gain, AnimationItem holds the scene
 * of a running animal, and CompleteItem tells the result. GradeUpPop::build makes the window first
 * and then adds the layers in that order. The parts that move or change are kept in fields,
 * grouped under nodes so that they can be moved or shown as one.
 */
#include "management/training_pop.h"

#include "engine/render/masks.h"
#include "management/layout/management_widgets.h"
#include "ui/pop_layout.h"

namespace kelp {

using ui::Font;

namespace {

constexpr Vec2 windowSize{580, 680};
// The runner starts and ends beyond its sides.
constexpr Vec2 trackSize{640, 400};

// The offer and the result both place it at 194, so the medal does not jump between the two
// layers.
Image& addMedal(Node& parent, float y) {
    Node& water = ui::showcase(parent, "Stage", {0, y}, {520, 190});
    Image& medal = ui::picture(water, "RankMark", "", {0, -4}, 1.25f);
    ui::keepBobbing(medal.node(), {0, 8}, 1.6f);
    return medal;
}

// The caption also names the node, so each row of a parent needs its own. The caller puts the old
// value left of the arrow and the new one right of it.
Node& addChangeRow(Node& parent, const char* caption, float y) {
    Node& row = ui::plate(parent, caption, {0, y}, {520, 62}, palette::foam).node();
    ui::label(row, "Caption", caption, {-196, 0}, {96, 34}, Font(22, palette::slate).left());
    ui::picture(row, "Arrow", "icon_right", {50, 0}, 0.7f);
    return row;
}

void addOffer(GradeUpPop& pop) {
    Node& face = pop.PopItems->addChild("DefaultItem");
    pop.DefaultItem = face;
    // Half the window's height, 340, so the pill sits on the upper edge.
    ui::titlePill(face, "Rank training", {0, windowSize.y / 2}, 380);
    pop.RankMark = addMedal(face, 194);
    ui::label(face, "Caption", "Train every animal of rank", {-44, 68}, {380, 38}, Font(26).right());
    pop.RankText = ui::label(face, "RankText", "", {200, 69}, {90, 42}, Font(30, palette::pink).left());

    Node& grade = addChangeRow(face, "Grade", 4);
    pop.PreGradeText = ui::amountLine(grade, "PreGradeText", "icon_star", {-92, 0}, 90, Font(28).left());
    pop.PostGradeText =
        ui::amountLine(grade, "PostGradeText", "icon_star", {122, 0}, 90, Font(28, palette::pink).left());
    Node& income = addChangeRow(face, "Sales", -68);
    pop.CurAbi = ui::incomeLine(income, "CurAbi", {28, 0}, 172, 23);
    pop.NextAbi = ui::incomeLine(income, "NextAbi", {246, 0}, 172, 23);

    ui::label(face, "Held", "You have", {-78, -150}, {140, 34}, Font(23, palette::slate).right());
    pop.CurSMoneyText = ui::amountLine(face, "CurSMoneyText", "icon_heart", {6, -150}, 200, Font(26).left());

    constexpr Vec2 buttonSize{310, 92};
    pop.CloseButton = ui::button(face, "CloseButton", "Cancel", {-163, -254}, {194, 92}, ui::ButtonColor::Cream);
    Node& pay = ui::button(face, "GradeUpButton", "", {105, -254}, buttonSize);
    pop.GradeUpButton = pay;
    // Added before the label and the cost, so both stay readable on top of the grey.
    pop.GradeUpButton_unsel = ui::panel(pay, "GradeUpButton_unsel", "ui_button_grey", {}, buttonSize).node();
    ui::label(pay, "Label", "Train!", {-84, ui::buttonFaceY}, {104, 44}, Font(30));
    pop.CostText = ui::amountLine(pay, "CostText", "icon_heart", {-14, ui::buttonFaceY}, 154, Font(28).left());
}

void addTrack(GradeUpPop& pop) {
    Node& layer = pop.PopItems->addChild("AnimationItem", {0, 120});
    pop.AnimationItem = layer;
    // Ten wider than the track on each side, which leaves a white border around it.
    pop.WhiteBase = ui::rectangle(layer, "WhiteBase", {}, trackSize + Vec2{20, 20}, palette::white).node();

    Node& view = layer.addChild("View", {}, trackSize);
    // Hides the runner beyond the track's sides, and the clouds that stick out of it.
    view.add<Clip>();
    pop.Base1 = ui::panel(view, "Base1", "training_sky", {}, trackSize).node();
    ui::picture(*pop.Base1, "Sun", "training_sun", {-210, 120});
    // One node for all clouds, so they can drift together while the sun stays in place.
    pop.Clouds = pop.Base1->addChild("Clouds");
    // The first entry names its type, and the bare braces after it take the same one.
    for (const auto& [at, size] :
         {std::pair{Vec2{-400, 110}, 0.9f}, {{-170, 78}, 0.7f}, {{-20, 150}, 1.0f}, {{190, 100}, 0.8f}})
        ui::picture(*pop.Clouds, "Cloud", "training_cloud", at, size);

    // Beach, hurdle and runner share this node, so moving it shifts the ground under the sky
    // without changing how they stand to each other.
    pop.Base2 = view.addChild("Base2");
    ui::picture(*pop.Base2, "Beach", "training_beach", {0, -90});
    ui::picture(*pop.Base2, "Hurdle", "training_hurdle", {28, -96});
    pop.FishImage = pop.Base2->addChild("FishImage");
    pop.FishImage1 = ui::picture(*pop.FishImage, "FishImage1", "", {}, 1.5f);
    // Hangs on the runner's node and not on its picture, so the drops follow the runner but do not
    // take the picture's scale of 1.5.
    Node& sweat = pop.FishImage->addChild("Sweat", {50, 56});
    pop.Ase1 = ui::picture(sweat, "Ase1", "training_sweat").node();
    pop.Ase2 = ui::picture(sweat, "Ase2", "training_sweat", {}, 0.8f).node();

    // On the layer and not in the view, because at -370 it lies below the track, which ends at
    // -200, and the clip would cut it away.
    pop.ExpImageItem = ui::picture(layer, "ExpImageItem", "training_thought", {0, -370}).node();
    // Holds only the animal, so this can move without the label and the dots.
    pop.ExpImage = pop.ExpImageItem->addChild("ExpImage", {0, 2});
    pop.FishImage2 = ui::picture(*pop.ExpImage, "FishImage2", "", {-100, 0}, 1.1f);
    ui::label(*pop.ExpImageItem, "Label", "Training", {44, 0}, {130, 44}, Font(30));
    // Binds by reference to fill the handles in pop.Dots itself. The dots stand 16 apart, at 118,
    // 134 and so on.
    for (float x = 118; Handle<Node> & dot : pop.Dots) {
        Image& image = ui::picture(*pop.ExpImageItem, "Dot", "ui_circle", {x, -8}, 0.14f);
        image.setColor(palette::navy);
        dot = image.node();
        x += 16;
    }
}

void addResult(GradeUpPop& pop) {
    Node& face = pop.PopItems->addChild("CompleteItem");
    pop.CompleteItem = face;
    ui::titlePill(face, "Well trained!", {0, windowSize.y / 2}, 380);
    pop.RankMark_Comp = addMedal(face, 194);
    // The height sets the last argument, so no two sparkles pulse alike: 240 gives 1.6 and 140
    // gives 1.35.
    for (const Vec2 at : {Vec2{-200, 240}, {-170, 140}, {180, 250}, {214, 160}})
        ui::keepPulsing(ui::picture(face, "Sparkle", "ui_sparkle", at).node(), 0.4f, 1.0f + at.y / 400);

    pop.Item1 = ui::label(face, "Item1", "Grade up!", {0, 52}, {480, 60}, Font::outlined(46, palette::yellow)).node();
    pop.Item2 = ui::plate(face, "Item2", {0, -34}, {520, 78}, palette::foam).node();
    pop.Stars = ui::gradeStars(*pop.Item2, {}, 48);

    // The three items are separate nodes so that they can appear one after another. The OK button
    // belongs to this one and cannot be seen before it.
    pop.Item3 = face.addChild("Item3");
    ui::label(*pop.Item3, "Caption", "This rank now earns", {0, -110}, {480, 34}, Font(23, palette::slate));
    pop.AbiText = ui::incomeLine(*pop.Item3, "AbiText", {112, -158}, 232, 34);
    pop.CloseButton_Comp = ui::button(*pop.Item3, "CloseButton_Comp", "OK", {0, -260}, {260, 80});
}

} // namespace

GradeUpPop& GradeUpPop::build(Node& parent) {
    auto& pop = ui::addPop<GradeUpPop>(parent, "GradeUpPop", palette::navy.withAlpha(0.88f));
    // Looks the child up by name, so the name must match the one that addWindow gives it.
    pop.BaseImage = ui::addWindow(pop, "", windowSize).at("Window");
    addOffer(pop);
    addTrack(pop);
    addResult(pop);
    return pop;
}

} // namespace kelp
