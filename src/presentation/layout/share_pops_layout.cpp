/*
 * Builds two pops for sharing: one that previews a screenshot beside the guide, and one in the
 * settings that offers a postcard. The first rearranges what the shared helper has already placed,
 * while the second fills an ordinary window and keeps the postcard as a list of layers.
 */
#include "presentation/share_pops.h"

#include "management/animal_pictures.h"
#include "ui/pop_layout.h"

namespace kelp {

SharePop& SharePop::build(Node& parent) {
    constexpr Vec2 preview{336, 588};
    auto& pop = ui::addSharePop<SharePop>(parent, "SharePop", preview);
    Node& body = *pop.PopItems;
    Node& screenshot = pop.ShareImage->node();
    // Moved left to make room for the guide and her bubble on the right.
    screenshot.setPosition({-76, screenshot.y() - 6});
    ui::card(body, "Frame", screenshot.position(), preview + Vec2{22, 22});
    // The card was added after the screenshot and would cover it without this.
    screenshot.moveToFront();

    ui::picture(body, "Guide", "guide_wave", {190, -230}, 0.76f);
    Node& bubble = body.addChild("Serif", {172, 84});
    // Flipping the picture alone leaves the text readable, as the label is its sibling. Bobbing is
    // set on their parent, so both move together.
    ui::picture(bubble, "Bubble", "story_bubble", {}, 0.72f).flipX = true;
    pop.SerifText = ui::label(bubble, "SerifText", "", {0, 12}, {164, 60}, ui::Font(30));
    ui::keepBobbing(bubble, {0, 6}, 1.6f);
    return pop;
}

SettingSharePop& SettingSharePop::build(Node& parent) {
    auto& pop = ui::addPop<SettingSharePop>(parent, "SettingSharePop");
    Node& body = ui::addWindow(pop, "Share", {560, 380});
    pop.ShareSp = Sprite::named("share_postcard");
    // Sprite, position and scale of the postcard's parts. These are plain data, and no nodes are
    // made for them here. The logo leaves its scale at the default.
    pop.postcardLayers = {{Sprite::named("logo"), 0, 112},    {mainTankAnimalSprite(1), -30, -62, 0.85f},
                          {animalSprite(2), -226, -46, 1.6f}, {animalSprite(6), 268, -14, 1.3f},
                          {animalSprite(1), 164, -112, 1.4f}, {animalSprite(3), -136, -142, 1.2f}};

    ui::picture(body, "Guide", "ui_guide", {-178, 44}, 1.2f);
    ui::label(body, "Invitation", "Enjoying your aquarium? Send your friends a postcard from Kelpwick!", {76, 44},
              {340, 140}, ui::Font(26).left().wrapped());
    pop.CloseButton = ui::button(body, "CloseButton", "Close", {-128, -116}, {232, 74}, ui::ButtonColor::Cream);
    pop.ShareButton =
        ui::iconButton(body, "ShareButton", "icon_share", "Share", {128, -116}, {232, 74}, ui::ButtonColor::Yellow);
    return pop;
}

} // namespace kelp
