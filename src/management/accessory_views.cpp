/*
 * Draws accessories from their data: small icons with a name on two lines, and a large picture
 * with a one-line name. AccessoryIcon::build creates the nodes once, and show refills them for any
 * accessory, so it sets every layout value that depends on the name or sprite. Colour is separate:
 * accessoryColor maps a state to a tint that callers apply.
 */
#include "management/accessory_views.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {
constexpr float halfCell = 40.0f;
constexpr float maxHeight = 200.0f;
constexpr float linePitch = 20.0f;
} // namespace

AccessoryIcon AccessoryIcon::build(Node& iconParent, Vec2 box, Node& nameParent, float nameWidth) {
    const Vec2 line{nameWidth, linePitch + 4};
    return {ui::picture(iconParent.addChild("Cell"), "IconImage", ""), box,
            ui::label(nameParent, "NameText1", "", {}, line, ui::Font(17)),
            ui::label(nameParent, "NameText2", "", {0, -linePitch / 2}, line, ui::Font(16, palette::slate))};
}

void AccessoryIcon::show(int accessory) const {
    const AcceData& data = Pro::Instance().acceDatas[accessory];
    NameText1->setText(data.nameTranslation1);
    NameText2->setText(data.nameTranslation2);
    // A name of one part has the room of both lines.
    const bool isOnePart = data.nameTranslation2.empty();
    NameText1->style.wraps = isOnePart;
    // A two-part name sits at 10 and -10 in boxes 24 high; a single part is centred at 0 in a box
    // 44 high and may wrap.
    NameText1->node().setY(isOnePart ? 0.0f : linePitch / 2);
    NameText1->node().setSize({NameText1->node().size().x, linePitch * (isOnePart ? 2.0f : 1.0f) + 4});

    IconImage->setSprite(data.spriteName());
    const Sprite& sprite = IconImage->sprite();
    Node& icon = IconImage->node();
    // A sprite larger than the cell keeps its left and top edges on the cell's and spills right
    // and down. At 100 x 120 it moves to (10, -20), which puts the left edge at -40 and the top at
    // 40.
    icon.setPosition({std::max(sprite.width() / 2 - halfCell, 0.0f), std::min(halfCell - sprite.height() / 2, 0.0f)});

    Node& cell = *icon.parent();
    const float zoom = ui::zoomToFit(sprite, box);
    cell.setScale(zoom);
    // Cancels the icon's offset after zooming, so the picture's centre lands on the parent's
    // origin. An icon at (10, -20) with a centred rect and zoom 0.5 puts the cell at (-5, 10).
    cell.setPosition((icon.position() + sprite.rect().center()) * -zoom);
}

void showLargeAccessory(int accessory, Image& picture, Text& name) {
    const AcceData& data = Pro::Instance().acceDatas[accessory];
    name.setText(data.displayName());
    ui::fitPicture(picture, Sprite::named(data.spriteName()), {ui::wholeScreen.x, maxHeight});
}

// Any state other than obtained or unlocked gives black.
Color accessoryColor(int state) {
    return state == ACCESSORY_OBTAINED   ? Color::white()
           : state == ACCESSORY_UNLOCKED ? Color::grey(0.5f)
                                         : Color::black();
}

} // namespace kelp
