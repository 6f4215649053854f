#include "ads/ad_fail_pop.h"

#include "ui/pop_layout.h"

namespace kelp {

ADFailPop& ADFailPop::build(Node& parent) {
    auto& pop = ui::addPop<ADFailPop>(parent, "ADFailPop");
    // In front of the pop that asked for the video, wherever that one is.
    pop.node().setSorting(layer::Notice);
    Node& body = ui::addWindow(pop, "No video", {500, 380});
    ui::picture(body, "Icon", "icon_video", {0, 92}, 2.0f).material = Material::Grey;
    ui::label(body, "Message", "The video could not be played.\nPlease try again in a moment.", {0, 0}, {440, 80},
              ui::Font(25));
    pop.CloseButton = ui::button(body, "CloseButton", "OK", {0, -116});
    return pop;
}

} // namespace kelp
