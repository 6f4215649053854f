/*
 * Builds the popup for managing one tank: a page with a tank tab and an animals tab, plus the
 * background and swap popups that open from it. TankManagePop::build creates the hidden root and
 * the page first, then has addTankTab and addFishTab fill the page, because both reach it through
 * DefPop. Touch areas are placed behind the page, over the page and over the whole popup, so that
 * each can be switched apart from the others.
 */
#include "management/tank_pop.h"

#include "engine/animation/animation_player.h"
#include "engine/input/hit_area.h"
#include "floor/tank_decorations.h"
#include "floor/tank_theme_pop.h"
#include "management/layout/management_widgets.h"
#include "management/swap_page.h"

namespace kelp {

namespace {

// Below the tank, so that it stays in view.
constexpr Vec2 pagePlace{0, -304};
// Also places the tabs and sizes the page's cover, so those follow a change here.
constexpr Vec2 pageSize{350, 330};

// Answers with the look that the tab has while it is selected.
Node& addTab(Node& page, Handle<Node>& link, std::string name, const std::string& caption, float x) {
    constexpr Vec2 size{128, 60};
    // At 165 - 2 = 163 the tab straddles the page's upper edge and sticks out by 28.
    link = ui::button(page, std::move(name), caption, {x, pageSize.y / 2 - 2}, size, ui::ButtonColor::Cream);
    Node& selected = ui::panel(*link, "Selected", "ui_button_teal", {}, size).node();
    // The teal panel covers the button's own caption, so the caption is written again on top of
    // it.
    ui::label(selected, "Label", caption, {0, ui::buttonFaceY}, {108, 40}, ui::Font::outlined(24));
    return selected;
}

// Needs DefPop to be set, as does addFishTab.
void addTankTab(TankManagePop& pop) {
    Node& tab = pop.DefPop->addChild("DefP_TankTabDisplay");
    pop.DefP_TankTabDisplay = tab;
    pop.TankNameText = ui::label(tab, "TankNameText", "", {0, 106}, {310, 36}, ui::Font(26));

    pop.themePreview = TankTheme::build(tab, {-82, 10});
    // Scales the whole preview node, so its parts shrink together and keep their places.
    pop.themePreview->node().setScale(0.76f);

    Node& income = ui::plate(tab, "Income", {80, 10}, {152, 124}, palette::foam).node();
    ui::picture(income, "Coin", "icon_coin", {0, 33}, 0.85f);
    pop.TankAbiText = ui::label(income, "TankAbiText", "", {0, -8}, {136, 34}, ui::Font(26));
    ui::label(income, "Unit", "per second", {0, -38}, {136, 24}, ui::Font(17, palette::slate));

    pop.DefP_TankTab_DUBtn = ui::iconButton(tab, "DefP_TankTab_DUBtn", "hud_coral", "Background", {0, -110}, {300, 72},
                                            ui::ButtonColor::Yellow);
}

void addFishTab(TankManagePop& pop) {
    Node& page = pop.DefPop->addChild("DefP_FishTabDisplay");
    auto& tab = page.add<FishTabDisplay>();
    pop.fishTabDisplay = tab;
    tab.tankManagePop = pop;
    tab.NameText = ui::label(page, "NameText", "", {0, 109}, {310, 34}, ui::Font(24));

    Node& water = ui::showcase(page, "Water", {0, 34}, {318, 112});
    // A node of its own for scale and bobbing, so the rank mark, the stock digits and the level
    // effect stay still at their own size.
    Node& zoom = water.addChild("Zoom", {14, 4});
    zoom.setScale(1.35f);
    tab.FishImg = ui::picture(zoom, "FishImg", "");
    ui::keepBobbing(zoom, {0, 5}, 2.4f);
    tab.RankMark = ui::picture(water, "RankMark", "", {88, 32}, 0.75f);
    tab.stock = ui::stockDigits(water.addChild("Stock", {60, -40}), {}, 14.6f);
    tab.ssRoot = ui::levelUpEffect(water, {-24, 0});
    tab.LeftButton = ui::iconButton(page, "LeftButton", "icon_left", "", {-142, 32}, {56, 64});
    tab.RightButton = ui::iconButton(page, "RightButton", "icon_right", "", {142, 32}, {56, 64});

    ui::label(page, "LevelSign", "Lv.", {-136, -47}, {34, 28}, ui::Font(19, palette::slate));
    tab.LevelText = ui::label(page, "LevelText", "", {-86, -45}, {64, 34}, ui::Font(26).left());
    tab.MoneyText = ui::incomeLine(page, "MoneyText", {154, -45}, 180, 24);

    tab.ChangeButton = ui::button(page, "ChangeButton", "Swap", {-94, -110}, {128, 80}, ui::ButtonColor::Teal);
    ui::addLevelUpButton(tab, page, {68, -110}, {180, 80}, eagerHold);
}

} // namespace

TankManagePop& TankManagePop::build(Node& parent, TankContainer& tanks) {
    Node& root = parent.addChild("TankManagePop");
    root.hide();
    root.makeSortingGroup();
    auto& pop = root.add<TankManagePop>();
    pop.Pop = root;

    // The HUD's two bands stay within reach.
    pop.ClearBG = root.addChild("ClearBG");
    // Reaches from 30 - 425 = -395 up to 30 + 425 = 455.
    pop.ClearArea = ui::touchArea(*pop.ClearBG, "ClearArea", {0, 30}, {ui::wholeScreen.x, 850});

    Node& page = root.addChild("DefPop", pagePlace);
    // Must come before addTab, addTankTab and addFishTab, which build on this node.
    pop.DefPop = page;
    ui::panel(page, "Window", "ui_window", {}, pageSize).node().add<HitArea>();
    pop.DefP_TankTab_Sel = addTab(page, pop.DefP_TankTab, "DefP_TankTab", "Tank", -94);
    pop.DefP_FishTab_Sel = addTab(page, pop.DefP_FishTab, "DefP_FishTab", "Animals", 40);
    pop.CloseButton = ui::closeButton(page, {144, 161});
    addTankTab(pop);
    addFishTab(pop);
    // Added last so that it lies over everything on the page. The extra 64 takes it up to 197,
    // past the tabs, which end at 163 + 30 = 193.
    pop.DefP_Cover = ui::touchArea(page, "DefP_Cover", {}, pageSize + Vec2{0, 64});

    pop.tankThemePop = TankThemePop::build(root);
    // Set to the page's place, so the background choice appears where the page was.
    pop.tankThemePop->node().setPosition(pagePlace);
    // Takes pop itself, because the swap page and its decision popup are built under this popup's
    // node.
    pop.fishChangePop = FishChangePop::build(pop, tanks);
    // Comes after the page and both popups, so it covers them too.
    pop.PageCover = ui::touchArea(root, "PageCover");
    return pop;
}

} // namespace kelp
