/*
 * Builds a compact strip that shows one animal with its level and a button to raise it. Name,
 * picture, level and price start out empty and are linked for UpGradeUI to fill.
 */
#include "management/levelling_strip.h"

#include "engine/animation/animation_player.h"
#include "management/layout/management_widgets.h"
#include "ui/price_tag.h"

namespace kelp {

UpGradeUI& UpGradeUI::build(Node& parent) {
    Node& root = ui::panel(parent, "UpGradeUI", "ui_button_cream", {}, {296, 96}).node();
    auto& strip = root.add<UpGradeUI>();
    strip.CharaNameText = ui::label(root, "CharaNameText", "", {42, 31}, {192, 22}, ui::Font(16));

    ui::panel(root, "Water", "manage_pool", {-98, 16}, {84, 46});
    strip.CharaImage = ui::picture(root, "CharaImage", "", {-98, 16});
    strip.LevelText = ui::label(root, "LevelText", "", {-98, -22}, {84, 26}, ui::Font(20));

    Node& face = ui::button(root, "LevelUpButton", "", {44, -9}, {188, 58});
    ui::label(face, "Label", "Level up", {0, 15}, {150, 22}, ui::Font(16));
    ui::picture(face, "Coin", "icon_coin", {-64, -5}, 0.5f);
    Text& price = ui::label(face, "ValueText", "", {6, -6}, {112, 28}, ui::Font(22));
    // The button's node carries two components: PriceTag works on the price text, and HoldButton
    // calls holdStep through a handle, because the callback outlives this function.
    strip.priceTag = face.add<PriceTag>(price);
    strip.LevelUpButton =
        face.add<HoldButton>(eagerHold, [owner = Handle<UpGradeUI>(strip)] { return owner->holdStep(); });
    // At the picture's place and added last, so the burst plays over it.
    strip.ssRoot = ui::levelUpEffect(root, {-98, 16});
    return strip;
}

} // namespace kelp
