/*
 * Builds the container for a tank's decorations, a small framed preview of a theme, and the pop
 * that shows such previews. Container and preview both put their items' origin depthBelowCenter
 * below the middle of the water, so the same item positions fit either. addPreview hangs previews
 * under ThemeItems and so needs a pop made by build.
 */
#include "floor/tank_theme_pop.h"

#include "engine/render/masks.h"
#include "floor/tank_decorations.h"
#include "ui/widgets.h"

namespace kelp {

ItemContainer& ItemContainer::build(Node& parent, Vec2 at) {
    Node& root = parent.addChild("itemArea", at);
    auto& container = root.add<ItemContainer>();
    // The tank places this root depthBelowCenter below the middle of its water, so the backdrop
    // goes up by the same amount to be centred again.
    container.backdrop = ui::picture(root, "Backdrop", "", {0.0f, depthBelowCenter});
    container.backdrop->node().setSorting(layer::TankBack, 2);
    return container;
}

TankTheme& TankTheme::build(Node& parent, Vec2 at) {
    Node& root = parent.addChild("TankTheme", at);
    auto& preview = root.add<TankTheme>();
    // As large as the small tank's water, so that a theme is cut off at the same edges.
    Node& water = root.addChild("Water", {}, {184.0f, 140.0f});
    water.add<Clip>();
    preview.backdrop = ui::picture(water, "Backdrop", "");
    preview.ItemArea = water.addChild("ItemArea", {0.0f, -ItemContainer::depthBelowCenter});
    ui::picture(root, "Frame", "tank_preview_frame");
    return preview;
}

TankThemePop& TankThemePop::build(Node& parent) {
    Node& root = parent.addChild("TankThemePop");
    root.hide();
    auto& pop = root.add<TankThemePop>();

    ui::panel(root, "Window", "ui_window", {}, {350, 330}).node().add<HitArea>();
    pop.ThemeNameText = ui::titlePill(root, "", {-22, 165}, 250);
    pop.CloseButton = ui::closeButton(root, {144, 161});

    Node& view = root.addChild("View", {0, 30}, {334, 190});
    view.add<Clip>();
    Node& zoom = view.addChild("Zoom");
    zoom.setScale(1.5f);
    pop.ThemeItems = zoom.addChild("ThemeItems");

    pop.LeftButton = ui::iconButton(root, "LeftButton", "icon_left", "", {-122, -108}, {64, 64});
    pop.RightButton = ui::iconButton(root, "RightButton", "icon_right", "", {122, -108}, {64, 64});
    pop.DecideButton = ui::button(root, "DecideButton", "Use", {0, -108}, {156, 64});
    return pop;
}

TankTheme& TankThemePop::addPreview() {
    TankTheme& preview = TankTheme::build(*ThemeItems);
    // Multiplied by the 1.5 of Zoom this gives 1.05, so the 184 wide water appears about 193 wide
    // in the 334 wide view.
    preview.node().setScale(0.7f);
    return preview;
}

} // namespace kelp
