#include "presentation/share_pops.h"

#include "ui/pop_layout.h"

namespace kelp {

SharePop& SharePop::build(Node& parent) {
    constexpr Vec2 preview{336, 588};
    auto& pop = ui::addSharePop<SharePop>(parent, "SharePop", preview);
    Node& body = *pop.PopItems;
    Node& screenshot = pop.ShareImage->node();
    screenshot.setPosition({-72, screenshot.y() - 4});
    ui::card(body, "Frame", screenshot.position(), preview + Vec2{22, 22});
    screenshot.moveToFront();

    ui::picture(body, "Guide", "ui_guide", {198, -150}, 1.25f);
    Node& bubble = ui::card(body, "Serif", {194, -20}, {160, 84}, palette::yellow).node();
    ui::keepBobbing(bubble, {0, 6}, 1.6f);
    pop.SerifText = ui::label(bubble, "SerifText", "", {}, {136, 60}, ui::Font(28));
    return pop;
}

SettingSharePop& SettingSharePop::build(Node& parent) {
    auto& pop = ui::addPop<SettingSharePop>(parent, "SettingSharePop");
    Node& body = ui::addWindow(pop, "Share", {560, 380});
    pop.ShareSp = Sprite::named("share_postcard");

    ui::picture(body, "Guide", "ui_guide", {-178, 44}, 1.2f);
    ui::label(body, "Invitation", "Enjoying your aquarium? Send your friends a postcard from Kelpwick!", {76, 44},
              {340, 140}, ui::Font(26).left().wrapped());
    pop.CloseButton = ui::button(body, "CloseButton", "Close", {-128, -116}, {232, 74}, ui::ButtonColor::Cream);
    pop.ShareButton =
        ui::iconButton(body, "ShareButton", "icon_share", "Share", {128, -116}, {232, 74}, ui::ButtonColor::Yellow);
    return pop;
}

} // namespace kelp
