/*
 * Builds the main tank tab: a list with two cards in each row, and a header with the total bonus
 * and two buttons. The header is a sibling of the list, so it stays in place while the list
 * scrolls. The build ends by linking the header and the tab into the window.
 */
#include "management/main_tank_tab.h"

#include "management/layout/window_metrics.h"
#include "management/management_window.h"
#include "ui/widgets.h"

namespace kelp {

using namespace window_metrics;
using ui::Font;

BFItem& BFItem::build(Node& parent, Vec2 at) {
    Node& card = ui::card(parent, "BFItem", at, {293, 204}).node();
    auto& cell = card.add<BFItem>();
    Node& pool = ui::panel(card, "Pool", "manage_pool", {0, 33}, {277, 122}).node();
    // The picture hangs on a node of its own, which keeps the small offset of 2 apart from the
    // picture's own position.
    cell.CharaImage = ui::picture(pool.addChild("Place", {0, 2}), "CharaImage", "");
    cell.NameText = ui::label(card, "NameText", "", {0, -46}, {268, 32}, Font(23));
    Node& bonus = ui::plate(card, "Bonus", {0, -78}, {160, 30}, palette::yellow).node();
    ui::label(bonus, "Caption", "Sales +", {-28, 0}, {72, 26}, Font(19).right());
    cell.AbiText = ui::label(bonus, "AbiText", "", {42, 0}, {64, 28}, Font(21).left());
    return cell;
}

BigTankTab& BigTankTab::build(Node& parent, UpGradeWindowMng& window) {
    Node& root = parent.addChild("MainTankTab");
    auto& tab = root.add<BigTankTab>();
    tab.iScroll = addTabList(root, "Giants", 214, [](Node& row) {
        // The cards are 293 wide with centres 303 apart: they span -298 to -5 and 5 to 298, with a
        // gap of 10. The rows keep the same gap, 214 against a height of 204. The braces build the
        // left card first, so index 0 is the left one.
        row.add<BFLineItem>().bFItems = {BFItem::build(row, {-151.5f, 0}), BFItem::build(row, {151.5f, 0})};
    });

    Node& header = root.addChild("Header", {0, bandY});
    Node& total = ui::plate(header, "Total", {-204, 1}, {188, 62}, palette::navy).node();
    ui::label(total, "Caption", "Total sales bonus", {0, 16}, {170, 22}, Font(16, palette::sky));
    tab.PerText = ui::label(total, "PerText", "", {0, -10}, {170, 36}, Font(27, palette::lemon));
    tab.DressButton = ui::iconButton(header, "DressButton", "hud_coral", "Decorate", {-2, 0}, {196, 64});
    tab.GachaButton =
        ui::iconButton(header, "GachaButton", "hud_capsule", "Capsules", {200, 0}, {196, 64}, ui::ButtonColor::Yellow);

    window.btTab_Header = header;
    window.bgTab = tab;
    return tab;
}

} // namespace kelp
