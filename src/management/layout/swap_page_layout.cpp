/*
 * Builds the page on which an animal of a tank is swapped for another, and the popup that confirms
 * the swap. The left column gets a fixed set of cells, while the candidates on the right come from
 * a scrolling list that fills its rows through a template. FishChangePop::build ties the parts
 * together: the page knows its owner and the decision popup, and that popup knows the page and the
 * tanks. Cells, rows and decision cards share addPortrait for the animal's picture and rank mark.
 */
#include "management/swap_page.h"

#include "engine/input/hit_area.h"
#include "floor/tank_container.h"
#include "management/layout/management_widgets.h"
#include "management/tank_pop.h"
#include "ui/lists.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

constexpr float columnTop = 208;
constexpr float columnHeight = 486;
// The centre of the column: 208 - 243 = -35.
constexpr float columnY = columnTop - columnHeight / 2;

// Fills FishImage and RankMark of the view, which must already sit on its node. The mark keeps 20
// from the left edge and 18 from the top: for a size of 206 by 86 it lands at -83, 25.
Node& addPortrait(AnimalView& view, Vec2 at, Vec2 size, float zoom = 1.0f) {
    Node& water = ui::showcase(view.node(), "Water", at, size);
    view.FishImage = ui::picture(water, "FishImage", "", {}, zoom);
    view.RankMark = ui::picture(water, "RankMark", "", {20 - size.x / 2, size.y / 2 - 18}, 0.66f);
    return water;
}

// Three cells give a pitch of 162, cards 156 high and centres at 127, -35 and -197. The texts
// stand at fixed heights and reach 71 below the centre, so a pitch under 148 would push them over
// the card's edge.
FCPLeftItem& addLeftItem(Node& page, int index, float pitch) {
    const Vec2 size{226, pitch - 6};
    const Vec2 at{-183, columnTop - pitch * (static_cast<float>(index) + 0.5f)};
    Node& cell = ui::card(page, fmt::format("LeftItem{}", index + 1), at, size).node();
    auto& item = cell.add<FCPLeftItem>();
    item.countPrefix = "×";
    item.incomeSuffix = "/s";
    item.NameText = ui::label(cell, "NameText", "", {0, 57}, {204, 26}, ui::Font(19));
    Node& water = addPortrait(item, {0, 0}, {206, 86});
    item.CountText = ui::label(water, "CountText", "", {64, -28}, {60, 26}, ui::Font::outlined(18).right());
    item.LevelText = ui::label(cell, "LevelText", "", {-64, -58}, {72, 26}, ui::Font(18, palette::slate).left());
    item.MoneyText = ui::label(cell, "MoneyText", "", {38, -58}, {124, 26}, ui::Font(19).right());
    // Eight larger than the card each way, so the frame stands out by 4 on every side.
    item.SelectCover = ui::panel(cell, "SelectCover", "ui_frame", {}, size + Vec2{8, 8}, palette::coral).node();
    return item;
}

void fillRow(Node& row, const Handle<FishChangePop>& owner) {
    auto& item = row.add<FishChangeItem>();
    // Gives the row its way back to the page, since the list creates rows without knowing about
    // it.
    item.parentPop = owner;
    // Six less than the row height of 112 set in build, which leaves the gap between cards.
    ui::card(row, "Card", {}, {292, 106});
    addPortrait(item, {-65, 0}, {148, 92});
    item.MoneyText = ui::amountLine(row, "MoneyText", "icon_coin", {16, 30}, 120, ui::Font(19).right());
    item.SelectButton = ui::button(row, "SelectButton", "Swap", {77, -18}, {122, 56});
}

ChangeDecideItem& addDecideItem(Node& body, std::string name, float x) {
    Node& card = ui::card(body, std::move(name), {x, 38}, {240, 320}).node();
    auto& item = card.add<ChangeDecideItem>();
    addPortrait(item, {0, 78}, {220, 144}, 1.5f);
    item.NameText = ui::label(card, "NameText", "", {0, -22}, {216, 52}, ui::Font(21).wrapped());
    item.LevelText = ui::label(card, "LevelText", "", {0, -64}, {200, 28}, ui::Font(20, palette::slate));
    ui::label(card, "CountSign", "Owned", {-50, -96}, {100, 28}, ui::Font(19, palette::slate).left());
    item.CountText = ui::label(card, "CountText", "", {50, -96}, {100, 28}, ui::Font(21).right());
    item.MoneyText = ui::incomeLine(card, "MoneyText", {102, -130}, 202, 21);
    return item;
}

ChangeDecidePop& addDecisionPop(Node& parent) {
    auto& pop = ui::addPop<ChangeDecidePop>(parent, "ChangeDecidePop");
    Node& body = ui::addWindow(pop, "Swap their tanks?", {600, 510});
    pop.itemA = addDecideItem(body, "ItemA", -154);
    pop.itemB = addDecideItem(body, "ItemB", 154);
    ui::keepPulsing(ui::picture(body, "Arrows", "swap_arrows", {0, 110}).node(), 1.1f, 1.4f);
    pop.CloseButton = ui::button(body, "CloseButton", "Cancel", {-140, -186}, {250, 74}, ui::ButtonColor::Cream);
    pop.DecideButton = ui::button(body, "DecideButton", "Swap", {140, -186}, {250, 74});
    return pop;
}

} // namespace

FishChangePop& FishChangePop::build(TankManagePop& owner, TankContainer& tanks) {
    Node& page = owner.node().addChild("FishChangePop");
    // Hidden from the start, so the page stays out of sight until something shows it.
    page.hide();
    auto& pop = page.add<FishChangePop>();
    pop.tmPop = owner;

    ui::panel(page, "Window", "ui_window", {}, {624, 596}).node().add<HitArea>();
    ui::titlePill(page, "Swap animals", {0, 298});
    pop.CloseButton = ui::closeButton(page, {284, 294});
    const ui::Font heading(20, palette::slate);
    ui::label(page, "LeftHeading", "In this tank", {-183, 232}, {220, 30}, heading);
    ui::label(page, "RightHeading", "Swap with", {90, 232}, {280, 30}, heading);

    const int cells = ui::fullestTank();
    // The cells are made once and divide the full column height between them, however many there
    // are.
    for (int index = 0; index < cells; ++index)
        pop.leftItems.emplace_back(addLeftItem(page, index, columnHeight / static_cast<float>(cells)));

    Node& well = ui::plate(page, "Well", {90, columnY}, {304, columnHeight}, palette::foam).node();
    // Keeps the node, not the text, as the wording is fixed and only its visibility matters.
    pop.NoneText =
        ui::label(well, "NoneText", "Go fishing to find\nmore animals!", {}, {260, 80}, heading.wrapped()).node();
    pop.iScroll = ui::meteredList(well, "Candidates", {}, {300, columnHeight - 8}, 112,
                                  [self = Handle<FishChangePop>(pop)](Node& row) { fillRow(row, self); });
    // The extra node takes screenPlace away and the position adds it again, so the meter ends at
    // 273, -35 in the page while its own coordinates count from the screen's centre.
    ui::depthMeter(page.addChild("ScreenCentre", Vec2{} - screenPlace), *pop.iScroll, screenPlace + Vec2{273, columnY},
                   columnHeight);

    // Built under the owner and not under the page, so hiding the page does not hide it.
    pop.cdPop = addDecisionPop(owner.node());
    pop.cdPop->fcPop = pop;
    pop.cdPop->tc = tanks;
    return pop;
}

} // namespace kelp
