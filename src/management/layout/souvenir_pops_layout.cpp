/*
 * Builds the node trees of two souvenir popups and hands the parts that change later to fields of
 * the popups. Each build function adds the popup under the parent, puts a window in it and fills
 * that window. OmiyageRelPop::build also builds an OmiyageGetPop and keeps it in getPop, so one
 * call yields both, linked.
 */
#include "management/souvenir_pops.h"

#include "engine/render/masks.h"
#include "ui/pop_layout.h"

namespace kelp {

using ui::ButtonColor;
using ui::Font;

namespace {

// The shop's stage, with the light that falls on it. The souvenir lands on its plinth.
void addStage(OmiyageGetPop& pop, Node& body) {
    Node& stage = body.addChild("Stage", {0, 244}, {540, 380});
    // The clip holds for what hangs on the stage: the wall, the rays, the front and the sparkles.
    stage.add<Clip>();
    ui::picture(stage, "Wall", "souvenir_stage_wall");
    pop.LightObj1 = stage.addChild("LightObj1", {0, -30});
    ui::keepSpinning(ui::picture(*pop.LightObj1, "Rays", "ui_rays", {}, 1.6f).node(), 30);
    ui::picture(stage, "Front", "souvenir_stage_front");
    pop.LightObj2 = stage.addChild("LightObj2");
    // Grows before each use, so the five sparkles get 1.3, 1.5, 1.7, 1.9 and 2.1 and do not pulse
    // in step.
    float period = 1.1f;
    for (const Vec2 at : {Vec2{-150, 60}, {146, 84}, {-112, 104}, {168, 10}, {-176, -4}})
        ui::keepPulsing(ui::picture(*pop.LightObj2, "Sparkle", "ui_sparkle", at, 0.7f).node(), 1.7f, period += 0.2f);

    // The gifts and the souvenir hang on the body, not on the stage, so the stage's clip does not
    // cut them when they move past its edge.
    pop.Box1 = ui::picture(body, "Box1", "souvenir_gifts_left", {0, 72}).node();
    pop.Box2 = ui::picture(body, "Box2", "souvenir_gifts_right", {0, 72}).node();
    // Nested nodes keep moving and scaling apart. Unscaled, the picture's origin sits at -76 + 20
    // = -56 in the body, and a scale on ItemZoom works from a point 20 below it.
    pop.ItemPos = body.addChild("ItemPos");
    pop.ItemZoom = pop.ItemPos->addChild("ItemZoom", {0, -76});
    pop.ItemImage = ui::picture(pop.ItemZoom->addChild("Foot", {0, 20}), "ItemImage", "");
}

void addTexts(OmiyageGetPop& pop, Node& body) {
    pop.Title = body.addChild("Title");
    ui::titleRibbon(*pop.Title, "New souvenir!", {0, 112});

    pop.NameText = ui::label(body, "NameText", "", {0, -6}, {520, 96}, Font(36));
    pop.Text1 = pop.NameText->node();
    pop.Text2 = ui::plate(body, "Text2", {0, -94}, {540, 60}, palette::foam).node();
    pop.DetailText = ui::label(*pop.Text2, "DetailText", "", {}, {510, 52}, Font(23, palette::slate));
    pop.Text2_in = pop.DetailText->node();

    // Shares its upper edge with Text2: -114 + 50 and -94 + 30 both give -64. The two cover each
    // other if both are shown where they are built.
    pop.Text3 = body.addChild("Text3");
    Node& bonus = ui::plate(*pop.Text3, "Bonus", {0, -114}, {540, 100}, palette::deepBlue).node();
    ui::picture(bonus, "Coin", "icon_coin", {-222, 0}, 1.4f);
    ui::label(bonus, "Lead", "This souvenir raises the", {36, 19}, {430, 32}, Font(23, palette::sky));
    pop.BonusText = ui::label(bonus, "BonusText", "", {36, -16}, {430, 38}, Font(28, palette::lemon));
}

} // namespace

OmiyageGetPop& OmiyageGetPop::build(Node& parent) {
    auto& pop = ui::addPop<OmiyageGetPop>(parent, "OmiyageGetPop");
    Node& body = ui::addWindow(pop, "", {584, 826}, {0, 43});
    addStage(pop, body);
    addTexts(pop, body);
    pop.ShareButton = ui::iconButton(body, "ShareButton", "icon_share", "Share", {-140, -302}, {250, 74});
    pop.CloseButton = ui::button(body, "CloseButton", "OK", {140, -302}, {250, 74});
    return pop;
}

OmiyageRelPop& OmiyageRelPop::build(Node& parent) {
    auto& pop = ui::addPop<OmiyageRelPop>(parent, "OmiyageRelPop");
    Node& body = ui::addWindow(pop, "Develop this?", {560, 620});
    Node& sheet = ui::picture(body, "Sheet", "souvenir_blueprint", {0, 116}).node();
    pop.view = SouvenirView::build(sheet, {0, 8}, {250, 176});

    // Adds one plate with a fixed caption and returns the value text, which is filled later. The
    // name only names the node.
    const auto line = [&](const char* name, float y, const char* caption) -> Text& {
        Node& plate = ui::plate(body, name, {0, y}, {500, 58}, palette::foam).node();
        ui::label(plate, "Caption", caption, {-140, 0}, {180, 40}, Font(24, palette::slate).left());
        return ui::label(plate, "Value", "", {100, 0}, {260, 44}, Font(30).right());
    };
    pop.AbiText = line("Bonus", -66, "For good");
    pop.CostText = line("Cost", -134, "Cost");

    pop.CloseButton = ui::button(body, "CloseButton", "Not now", {-140, -236}, {220, 74}, ButtonColor::Cream);
    pop.DevButton =
        ui::iconButton(body, "DevButton", "icon_coin", "Develop", {120, -236}, {260, 74}, ButtonColor::Yellow);
    // A child of the button with the same size, so it greys the whole face, caption and coin
    // included, and moves with it.
    Node& cover = ui::panel(*pop.DevButton, "DisImage", "ui_button_grey", {}, {260, 74}).node();
    cover.setAlpha(0.75f);
    pop.DevButton_DisImage = cover;

    // A sibling under the same parent, not a child, so hiding this popup leaves the other one free
    // to show.
    pop.getPop = OmiyageGetPop::build(parent);
    return pop;
}

} // namespace kelp
