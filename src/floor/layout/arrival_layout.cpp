/*
 * Builds the nodes for an animal's arrival: the effect's light, ripples, bubbles and mark, and the
 * show's dark filter and touch cover. Each builder adds its component first and then fills in the
 * component's links, which is how the rest of the arrival code reaches the pieces.
 */
#include "floor/arrival.h"

#include "ui/widgets.h"

namespace kelp {

NewEffect& NewEffect::build(Node& parent) {
    Node& root = parent.addChild("NewEffect");
    root.setSorting(layer::TankUI);
    auto& effect = root.add<NewEffect>();
    effect.spotLight = ui::picture(root, "spotLight", "arrival_spotlight").node();
    effect.hamon1 = ui::picture(root, "hamon1", "arrival_ripple").node();
    effect.hamon2 = ui::picture(root, "hamon2", "arrival_ripple").node();
    // One picture serves for three bubbles, told apart by their scale.
    effect.bubble1 = ui::picture(root, "bubble1", "tank_air_bubble", {}, 2.6f).node();
    effect.bubble2 = ui::picture(root, "bubble2", "tank_air_bubble", {}, 2.1f).node();
    effect.bubble3 = ui::picture(root, "bubble3", "tank_air_bubble", {}, 1.5f).node();
    effect.newMark = ui::picture(root, "newMark", "arrival_mark").node();
    // A child of the mark, so it moves along with it.
    ui::label(*effect.newMark, "Label", "NEW!", {0, 17}, {110, 40}, ui::Font::outlined(30));
    return effect;
}

NewGetAnimation& NewGetAnimation::build(Node& parent) {
    Node& root = parent.addChild("NewGetAnimation");
    root.hide();
    auto& show = root.add<NewGetAnimation>();
    // Under the tanks: the hall goes dark and their water keeps glowing.
    show.filter = ui::rectangle(root, "filter", {}, ui::wholeScreen, Color::hex(0x060E28).withAlpha(0.7f)).node();
    show.filter->setSorting(layer::TankBack, -1);
    // Hangs from the hidden root like the filter, so it blocks no touches until the root is shown.
    // Its high order in the UI layer then puts it in front of the HUD.
    show.TouchCover = ui::touchArea(root, "TouchCover");
    show.TouchCover->setSorting(layer::UI, 1000);
    return show;
}

} // namespace kelp
