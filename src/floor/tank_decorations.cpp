/*
 * Dresses a tank in its theme, on the floor and as the small picture in pops. Both SetTheme()
 * methods take the same path: look up the scenery, set the backdrop, let arrange() match the item
 * nodes to the decoration list, then give each item its picture by code. Item nodes are kept from
 * one theme to the next, so whatever one theme sets on them the next must set again.
 */
#include "floor/tank_decorations.h"

#include "engine/common.h"
#include "floor/tank_manager.h"
#include "floor/tank_theme_table.h"
#include "ui/layers.h"

namespace kelp {

namespace {

// Shows and places one of `items` for each decoration, making more as needed, and hides the rest.
template <class Item, class Make>
void arrange(std::vector<Handle<Item>>& items, const std::vector<Decoration>& decorations, Make make) {
    // The list grows but never shrinks: going from five decorations to three hides items 3 and 4
    // and keeps them for a fuller theme.
    while (items.size() < decorations.size())
        items.emplace_back(make());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->node().setShown(i < decorations.size());
        if (i < decorations.size())
            items[i]->node().setPosition(decorations[i].position);
    }
}

} // namespace

Color themeLight(int theme) {
    return Color::hex(TankScenery::of(theme).light);
}

void ItemSetting::setType(int type) {
    node().getOrAdd<Image>().setSprite(decorationSprite(type));
    node().setSortingLayer(type == leftOfPair || type == rightOfPair ? layer::TankItems2 : layer::TankItems);
    // The right half is the left one's mirror image. Other types set 1 explicitly, as a reused
    // item may still be flipped.
    node().setScaleX(type == rightOfPair ? -1.0f : 1.0f);
}

void ItemContainer::SetTheme(int theme, int tankType) {
    const bool isMiddle = tankType == TankManager::MIDDLE;
    const TankScenery& scenery = TankScenery::of(theme);
    const std::vector<Decoration>& decorations = isMiddle ? scenery.middle : scenery.small;

    backdrop->setSprite(scenery.backdropSprite(isMiddle));
    arrange(items, decorations, [this] { return &node().addChild("Item").add<ItemSetting>(); });
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        items[i]->setType(decorations[i].code);
        // The order follows the list, which settles how overlapping decorations on the same layer
        // are drawn.
        items[i]->node().setSortingOrder(static_cast<int>(i));
    }
}

void TankTheme::SetTheme(int theme) {
    const TankScenery& scenery = TankScenery::of(theme);
    backdrop->setSprite(scenery.backdropSprite(false));
    // These items get only a picture and a position; a pair's right half isn't mirrored by this
    // path.
    arrange(items, scenery.small, [this] { return &ItemArea->addChild("Item").add<Image>(); });
    for (std::size_t i = 0; i < scenery.small.size(); ++i)
        SetItemImg(i, scenery.small[i].code);
}

void TankTheme::SetItemImg(std::size_t index, int type) {
    items.at(index)->setSprite(decorationSprite(type));
}

} // namespace kelp
