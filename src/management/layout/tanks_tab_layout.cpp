/*
 * Builds the tanks tab: a list with one tank per row, a bar that filters the tanks by rank, and
 * the hints for an empty list. Each row holds a TankManageItem drawn as a tank, and that holds one
 * TankFishItem slot for each animal the fullest tank can have. All tanks therefore have the same
 * height, which the list needs for its fixed row height. TankTabObj::build makes the list first
 * and then hangs the filter bar on the window's own tab face.
 */
#include "management/tanks_tab.h"

#include "floor/stage1.h"
#include "management/layout/management_widgets.h"
#include "management/layout/window_metrics.h"
#include "management/management_window.h"

namespace kelp {

using namespace window_metrics;
using ui::Font;

namespace {

// These heights give both the row size in TankTabObj::build and the slot places in
// TankManageItem::build, so change them only here.
constexpr float lidHeight = 54.0f;
constexpr float slotPitch = 80.0f;
constexpr float rowGap = 12.0f;

// A yellow button under a cream cover, so that it looks selected without it.
Node& addChoice(Node& parent, std::string name, Vec2 at, Vec2 size, Handle<Node>& cover) {
    Node& button = ui::button(parent, std::move(name), "", at, size);
    // Goes on before the caller adds a label or mark to the button, so these lie above the cover
    // and can be read in both states.
    cover = ui::panel(button, "Cover", "ui_button_cream", {}, size).node();
    return button;
}

} // namespace

SortTankItem& SortTankItem::build(Node& parent, Vec2 at) {
    Node& root = parent.addChild("SortTankItem", at);
    auto& filter = root.add<SortTankItem>();
    // addChoice also sets the cover handle passed as its last argument.
    filter.AllButton = addChoice(root, "AllButton", {-222, 0}, {152, 62}, filter.AllButton_Cover);
    ui::label(*filter.AllButton, "Label", "All", {0, ui::buttonFaceY}, {120, 40}, Font(24));
    filter.LeftButton = ui::iconButton(root, "LeftButton", "icon_left", "", {-2, 0}, {72, 62});
    filter.RankButton = addChoice(root, "RankButton", {130, 0}, {176, 62}, filter.RankButton_Cover);
    filter.RankMark = ui::picture(*filter.RankButton, "RankMark", "", {0, ui::buttonFaceY});
    filter.RightButton = ui::iconButton(root, "RightButton", "icon_right", "", {262, 0}, {72, 62});
    return filter;
}

TankFishItem& TankFishItem::build(Node& parent, Vec2 at) {
    Node& root = ui::plate(parent, "TankFishItem", at, {rowWidth - 16, slotPitch - 4}, palette::cream).node();
    auto& slot = root.add<TankFishItem>();
    slot.RankMark = ui::picture(root, "RankMark", "", {-261, 0}, 0.84f);
    ui::panel(root, "Pool", "manage_pool", {-148, 0}, {168, 66});
    // The slot places the picture and the digits in these two nodes.
    Node& animal = root.addChild("Animal", {-48, 0});
    animal.setScale(1.25f);
    slot.CharaImage = ui::picture(animal, "CharaImage", "", {0, 7});
    Node& count = root.addChild("Stock", {-32, -23});
    // The offsets add up: the digits start at -32 - 83.3 = -115.3 in the slot, over the pool.
    slot.stock = ui::stockDigits(count, {-83.3f, 0}, 14.5f);

    ui::label(root, "Caption", "Lv.", {-34, 16}, {30, 26}, Font(19, palette::slate).left());
    slot.LevelText = ui::label(root, "LevelText", "", {24, 17}, {80, 30}, Font(24).left());
    slot.MoneyText = ui::incomeLine(root, "MoneyText", {102, -16}, 152, 20);
    ui::addLevelUpButton(slot, root, {200, 0}, {168, 70}, tankListHold);
    return slot;
}

// Drawn as a tank, so that the places of missing animals are open water.
TankManageItem& TankManageItem::build(Node& parent, Vec2 size) {
    Node& root = parent.addChild("SmallItem");
    auto& tank = root.add<TankManageItem>();
    const float top = size.y / 2;
    ui::panel(root, "Glass", "manage_tank_row", {}, size);
    // Measured from the lower edge, which is at -top, so it stays on the ground at any tank
    // height.
    ui::picture(root, "Seabed", "manage_tank_seabed", {0, 3 - top});

    Node& lid = root.addChild("Lid", {0, top - lidHeight / 2 + 2});
    tank.TankNameText = ui::label(lid, "TankNameText", "", {-130, 0}, {300, 38}, Font(25, palette::white).left());
    ui::label(lid, "Caption", "Lv.", {50, -1}, {30, 26}, Font(18, palette::sky));
    tank.RankText = ui::label(lid, "RankText", "", {82, -1}, {32, 26}, Font(20, palette::sky).left());
    Node& income = ui::plate(lid, "Income", {200, 0}, {174, 36}, palette::cream).node();
    tank.MoneyText = ui::incomeLine(income, "MoneyText", {79, 0}, 160, 22);

    // Hidden for good as far as this layout goes, yet BaseBG, RUB_PluText and MaxItem get real
    // nodes, so code that sets them has something to work on.
    Node& notForSale = lid.addChild("TankLevelUp");
    notForSale.hide();
    tank.BaseBG = notForSale.addChild("BaseBG");
    tank.RUB_PluText = ui::label(*tank.BaseBG, "RUB_PluText", "", {}, {160, 30}, Font(18));
    tank.MaxItem = notForSale.addChild("MaxItem");

    // Slots run down from the lid. With three animals the size is 300 and top is 150, so y takes
    // 56, -24 and -104 and stops at -184, below the limit of -110. The last slot passes by just
    // the 6 that tankSize adds, and without them it would be dropped.
    for (float y = top - lidHeight - slotPitch / 2; y > -top + slotPitch / 2; y -= slotPitch)
        tank.tankFishItems.emplace_back(TankFishItem::build(root, {0, y}));
    return tank;
}

TankTabObj& TankTabObj::build(Node& parent, UpGradeWindowMng& window, stage1& st1) {
    Node& root = parent.addChild("TanksTab");
    auto& tab = root.add<TankTabObj>();
    // For three animals 54 + 240 + 6 = 300, and rowGap makes each row 312.
    const Vec2 tankSize{rowWidth, lidHeight + slotPitch * static_cast<float>(ui::fullestTank()) + 6};
    // tankSize is a local and is copied. The window and the stage are captured by reference, so
    // they must live as long as the list can create rows.
    tab.iScroll = addTabList(root, "Tanks", tankSize.y + rowGap, [&window, &st1, tankSize](Node& row) {
        auto& line = row.add<TankManageLineItem>();
        line.ugMng = window;
        line.Small1 = TankManageItem::build(row, tankSize);
        line.Small1->st1Obj = st1;
    });

    tab.FishingHint = ui::fishingHint(root, "New animals bring new tanks. Let's go fishing!");
    // Outside the list, so it can stand in the middle while the list has no rows.
    tab.NoTankItem = root.addChild("NoTankItem", {0, 130});
    ui::picture(*tab.NoTankItem, "Picture", "管理画面_タブ_水槽", {0, 40}, 2.6f);
    ui::label(*tab.NoTankItem, "Label", "No tanks of these ranks yet.", {0, -70}, {520, 40}, Font(26, palette::slate));

    // Hangs on the window's tab face, so MainTab_Tab1 must be set before this call. That face has
    // its origin at the band's upper edge, hence 347 - 388 = -41. Both the tab and the window keep
    // the bar.
    window.sortTankItem = tab.sortTankItem = SortTankItem::build(*window.MainTab_Tab1, {0, bandY - bandTop});
    window.tankTab = tab;
    return tab;
}

} // namespace kelp
