/*
 * Builds the notice's canvas and a card placed 74 units below the middle of the top edge, with a
 * headline and a wrapped detail text that start empty.
 */
#include "frame/notice.h"

#include "engine/render/camera.h"
#include "ui/widgets.h"

namespace kelp {

void Notice::buildLayout() {
    node().add<Canvas>(layer::Notice);
    Panel = ui::card(node(), "Panel", {}, {600, 108}, palette::cream).node();
    Panel->setAnchor({0.5f, 1.0f});
    Panel->setAnchoredPosition({0, -74});
    Headline = ui::label(*Panel, "Headline", "", {0, 26}, {560, 34}, ui::Font(24));
    Detail = ui::label(*Panel, "Detail", "", {0, -18}, {560, 50}, ui::Font(18, palette::slate).wrapped());
}

} // namespace kelp
