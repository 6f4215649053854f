/*
 * Builds the management window and the tabs inside it. The order of the steps matters twice: nodes
 * added later lie in front, and the tabs' builders use links that earlier steps have set. So the
 * sheet comes first, then an empty node for the bodies, then the upper and lower items with
 * amounts, tabs and footer, and last the bodies themselves. The popup for training a rank is built
 * outside the window's node and linked to the header.
 */
#include "management/management_window.h"

#include "floor/attention_marks.h"
#include "management/fish_tab.h"
#include "management/layout/management_widgets.h"
#include "management/layout/window_metrics.h"
#include "management/main_tank_tab.h"
#include "management/rank_items.h"
#include "management/souvenir_tab.h"
#include "management/tanks_tab.h"
#include "management/training_pop.h"

namespace kelp {

using namespace window_metrics;
using ui::Font;

namespace {

constexpr float sheetWidth = 628.0f;

void addAmounts(UpGradeWindowMng& window) {
    Node& upper = *window.UpperItems;
    Node& money = ui::plate(upper, "Money", {-158, 513}, {300, 78}, palette::cream).node();
    ui::picture(money, "Coin", "icon_coin", {-112, 0}, 1.15f);
    window.PopItems_LI_MMoneyText = ui::label(money, "MMoneyText", "", {28, 13}, {212, 42}, Font(34).right());
    window.PopItems_LI_PerSText = ui::label(money, "PerSText", "", {16, -21}, {192, 26}, Font(20).right());
    ui::label(money, "PerSecond", "/s", {124, -21}, {22, 26}, Font(18, palette::slate));

    const auto pill = [&](const char* name, const char* icon, Vec2 at, float width) -> Text& {
        Node& plate = ui::plate(upper, name, at, {width, 36}, palette::cream).node();
        // The line starts 8 inside the left edge and ends 14 before the right one. For a width of
        // 150 it runs from -67 to 61.
        return ui::amountLine(plate, "Amount", icon, {8 - width / 2, 0}, width - 22, Font(22).right());
    };
    window.PopItems_LI_SMoneyText = pill("HeartCoins", "icon_heart", {155, 534}, 306);
    window.PopItems_LI_ChicketText = pill("Tickets", "icon_ticket", {77, 492}, 150);
    window.PopItems_LI_DiaText = pill("Gems", "icon_gem", {233, 492}, 150);
}

void addTabs(UpGradeWindowMng& window) {
    // The tabs' places lean to the right by this much.
    Node& tabs = window.UpperItems->addChild("Tabs", {-8, bandTop});
    // The slot number just makes the nodes' names differ. Each entry of SubTabs is filled in place
    // through the reference.
    for (int slot = 0; Handle<Node> & subTab : window.SubTabs) {
        subTab = ui::pictureButton(tabs, fmt::format("SubTab{}", slot++), "manage_sub_tab", {0, 31});
        ui::picture(*subTab, "Mark", "");
        // The lock is a child of the cover, so hiding the cover uncovers the tab and removes the
        // lock with it.
        ui::picture(ui::picture(*subTab, "Unrel", "manage_sub_tab_cover").node(), "Lock", "icon_lock", {}, 0.8f);
    }
    // Comes after the sub-tabs, so that the main tab lies over them. Its two faces share one
    // place, and the title is added after both to stay readable on either.
    window.MainTab = tabs.addChild("MainTab");
    window.MainTab_Tab1 = ui::picture(*window.MainTab, "Tab1", "manage_main_tab_waves").node();
    window.MainTab_Tab2 = ui::picture(*window.MainTab, "Tab2", "manage_main_tab_stars").node();
    ui::label(*window.MainTab, "TitleText", "", {0, 32}, {164, 48}, Font::outlined(30));
    window.attentionMarkS = AttentionMarkS::build(tabs, {});
    window.attentionMarkM = AttentionMarkM::build(tabs, {});
}

// The sheet reaches far down, so that no screen is tall enough to show its end.
Node& addSheet(Node& parent) {
    constexpr float height = 2000.0f;
    Node& sheet = parent.addChild("InnerBG");
    constexpr float shallowsTop = bodyBottom + 360;
    const auto addPaper = [&](const char* name, float top, float bottom, Color color) {
        ui::rectangle(sheet, name, {0, (top + bottom) / 2}, {sheetWidth - 4, top - bottom}, color);
    };
    // Paper reaches 2 below the top of the shallows and the sand starts 2 above their foot, so
    // that no seam shows between the three.
    addPaper("Paper", bodyTop + 10, shallowsTop - 2, palette::cream);
    addPaper("Sand", bodyBottom + 2, -height, Color::hex(0xCDEDF5));
    ui::picture(sheet, "Shallows", "manage_shallows", {0, bodyBottom});
    ui::panel(sheet, "Band", "manage_band", {0, bandY + 1}, {sheetWidth, 84});
    return sheet;
}

void addFooter(UpGradeWindowMng& window) {
    Node& lower = *window.LowerItems;
    // Starts at bodyBottom and reaches 1000 down. It is 12 wider than the sheet and so covers the
    // sheet's edges by 6 on each side.
    ui::rectangle(lower, "Ground", {0, bodyBottom - 500}, {sheetWidth + 12, 1000}, palette::navy);
    ui::picture(lower, "Seabed", "manage_footer", {0, bodyBottom});
    window.CloseButton = ui::button(lower, "CloseButton", "Close", {0, -471}, {240, 64}, ui::ButtonColor::Coral);
}

} // namespace

UpGradeWindowMng& UpGradeWindowMng::build(Node& parent, stage1& st1) {
    Node& root = parent.addChild("UpGradeWindow");
    // Hidden before anything is added, so the window does not show while it is being built or
    // before it is opened.
    root.hide();
    root.makeSortingGroup();
    auto& window = root.add<UpGradeWindowMng>();
    // Opaque, which spares software GL the floor behind it.
    window.BG = ui::cover(root, "BG", palette::navy);
    Node& items = root.addChild("PopItems");
    window.PopItems = items;
    window.InnerBG = addSheet(items);
    // The bodies' node is created before the upper and lower items, so rows that scroll past the
    // ends of a list pass beneath the tabs and the footer, although the bodies are filled later.
    Node& bodies = items.addChild("Bodies");
    window.UpperItems = items.addChild("UpperItems");
    window.LowerItems = items.addChild("LowerItems");
    addAmounts(window);
    addTabs(window);
    addFooter(window);

    // A braced list is evaluated from left to right, so the tabs are built in this order, which is
    // also their order in TabuObjs. The fish tab needs the main tab's first face from addTabs, and
    // its build sets the classManageItem used below.
    window.TabuObjs = {CharaTabObj::build(bodies, window).node(), TankTabObj::build(bodies, window, st1).node(),
                       BigTankTab::build(bodies, window).node(), OmiyageTabObj::build(bodies, window, st1).node()};
    // Added to the parent after the window, so the popup lies in front of it and is not hidden
    // along with the window's root.
    window.classManageItem->gradeUpPop = GradeUpPop::build(parent);
    return window;
}

} // namespace kelp
