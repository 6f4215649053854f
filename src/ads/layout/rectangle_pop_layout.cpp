/*
 * Builds the ad test pop, hidden from the start, with a place for a rectangle ad, a line of debug
 * text and a button for a video.
 */
#include "ads/rectangle_pop.h"

#include "ui/pop_layout.h"

namespace kelp {

RectanglePop& RectanglePop::build(Node& parent) {
    Node& root = parent.addChild("RectanglePop");
    root.hide();
    auto& pop = root.add<RectanglePop>();
    ui::cover(root, "BG", ui::popBackdrop);
    ui::panel(root, "Window", "ui_window", {}, {480, 560});
    ui::titlePill(root, "Ad test", {0, 280});
    pop.CloseButton = ui::closeButton(root, {222, 276});
    // Reaches from y -35 to 215, clear of the debug text, whose upper edge is at -65.
    pop.adTarget = ui::rectangle(root, "adTarget", {0, 90}, {300, 250}, palette::foam).node();
    pop.debugText = ui::label(root, "debugText", "", {0, -90}, {420, 50}, ui::Font(22));
    pop.VideoButton = ui::videoButton(root, "VideoButton", "Play", {0, -196});
    return pop;
}

} // namespace kelp
