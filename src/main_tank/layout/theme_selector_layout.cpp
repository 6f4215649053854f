/*
 * Builds the theme selector: a large preview of the tank above a shelf with three thumbnails and
 * an arrow at each end. The nodes start without theme pictures or names, and the selector fills
 * them in through the stored handles.
 */
#include "main_tank/theme_selector.h"

#include "engine/render/masks.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

ThemeBG& addPreview(Node& parent, Vec2 at) {
    // The water, from the sand to the surface, at half its size.
    constexpr Vec2 size{320.0f, 350.0f};
    // The mask on this node clips the scenery, which is wider than the window. At half scale the
    // 320 x 350 opening shows 640 x 700 units of the tank.
    Node& window = parent.addChild("Preview", at, size);
    window.add<SpriteMask>(Sprite::named("ui_round_12"));
    Node& tank = window.addChild("ThemeBG", {0, -25});
    tank.setScale(0.5f);
    auto& preview = tank.add<ThemeBG>();
    preview.scenery.addPieces(tank);
    // Added to the parent and not to the masked window, so the mask does not cut it. It is 4
    // larger each way, which leaves an edge of 2 on each side.
    ui::panel(parent, "PreviewFrame", "ui_frame", at, size + Vec2{4, 4}, palette::navy);
    return preview;
}

ThemeSelectItem& addThumbnail(Node& parent, std::string name, Vec2 at, bool isCurrent) {
    Node& root = parent.addChild(std::move(name), at);
    auto& item = root.add<ThemeSelectItem>();
    if (isCurrent)
        ui::card(root, "Highlight", {0, -14}, {152, 158}, palette::yellow);
    // A sample of 224 x 245 comes to about 103 x 113 in the middle and 81 x 88 at the sides.
    item.themeBG = ui::picture(root, "Sample", "", {}, isCurrent ? 0.46f : 0.36f);
    item.ThemeText =
        ui::label(root, "ThemeText", "", {0, isCurrent ? -73.0f : -68.0f}, {isCurrent ? 132.0f : 110.0f, 42},
                  isCurrent ? ui::Font(17) : ui::Font(16, palette::slate).wrapped());
    return item;
}

} // namespace

TankThemeSelector& TankThemeSelector::build(Node& parent) {
    Node& root = parent.addChild("ThemeSelector");
    auto& selector = root.add<TankThemeSelector>();
    selector.displayThemeBG = addPreview(root, {-112, 266});

    ui::plate(root, "Shelf", {0, -6}, {548, 172}, palette::foam);
    // Kept in the order previous, current, next, from left to right.
    selector.themeSelectItems = {addThumbnail(root, "Previous", {-138, 8}, false),
                                 addThumbnail(root, "Current", {0, 8}, true),
                                 addThumbnail(root, "Next", {138, 8}, false)};
    selector.LeftButton = ui::iconButton(root, "LeftButton", "icon_left", "", {-234, -4}, {60, 96});
    selector.RightButton = ui::iconButton(root, "RightButton", "icon_right", "", {234, -4}, {60, 96});
    return selector;
}

} // namespace kelp
