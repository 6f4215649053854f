/*
 * Builds the invitation to follow: a window with three tilted snapshots of animals, a text and the
 * button that LinePop binds in setUp.
 */
#include "presentation/follow_pop.h"

#include "ui/pop_layout.h"

namespace kelp {

LinePop& LinePop::build(Node& parent) {
    auto& pop = ui::addPop<LinePop>(parent, "LinePop");
    Node& body = ui::addWindow(pop, "Follow us", {560, 580});
    ui::addCornerClose(pop);

    Node& water = ui::showcase(body, "Snapshots", {0, 96}, {500, 270});
    // The tilt also sets the last bobbing value, so the three photos move differently: 9 gives
    // 3.05, -9 gives 2.15 and -2 gives 2.5. Passing the same tilt twice would make two of them bob
    // alike.
    const auto snapshot = [&](const char* animal, Vec2 at, float tilt) {
        Node& photo = ui::card(water, "Photo", at, {156, 184}).node();
        photo.setRotation(tilt);
        ui::panel(photo, "Water", "ui_water", {0, 15}, {134, 132});
        ui::fitPicture(ui::picture(photo, "Animal", "", {0, 15}), Sprite::named(animal), {114, 108}, 3.0f);
        ui::picture(photo, "Like", "icon_heart", {-52, -70}, 0.6f);
        ui::plate(photo, "Caption", {16, -70}, {86, 12}, palette::mist);
        ui::keepBobbing(photo, {0, 6}, 2.6f + tilt / 20);
    };
    snapshot("ミズクラゲa", {-152, -14}, 9);
    snapshot("ナンヨウハギa", {152, -14}, -9);
    snapshot("カクレクマノミa", {0, 10}, -2);

    ui::label(body, "Invitation", "Follow Kelpwick for news and\nsnapshots from behind the glass!", {0, -100},
              {500, 80}, ui::Font(26));
    pop.AddButton =
        ui::iconButton(body, "AddButton", "icon_heart", "Follow", {0, -210}, {270, 80}, ui::ButtonColor::Yellow);
    return pop;
}

} // namespace kelp
