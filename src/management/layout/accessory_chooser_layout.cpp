/*
 * Builds the window for choosing decor and the slot button that leads to it. Cells and slots both
 * carry two faces, one with an accessory and one for nothing, laid over the same area so that one
 * can replace the other. A slot keeps a handle to the chooser it is given, so several slots can
 * work with one window.
 */
#include "management/accessory_chooser.h"

#include "ui/pop_layout.h"

namespace kelp {

using ui::ButtonColor;
using ui::Font;

AcceSelThumbnail& AcceSelThumbnail::build(Node& parent, std::string name, Vec2 at) {
    constexpr Vec2 size{132, 158};
    Node& card = ui::card(parent, std::move(name), at, size).node();
    auto& cell = card.add<AcceSelThumbnail>();
    // The whole card takes the tap, whichever face is shown.
    cell.TouchArea = card;

    cell.DefItem = card.addChild("DefItem");
    Node& water = ui::panel(*cell.DefItem, "Water", "ui_water", {0, 24}, {118, 96}).node();
    // The picture goes into the water and the name into a separate node below it, so the icon
    // needs both parents.
    cell.icon = AccessoryIcon::build(water, {100, 84}, cell.DefItem->addChild("Name", {0, -50}), 120);

    cell.NoneItem = card.addChild("NoneItem");
    ui::picture(ui::plate(*cell.NoneItem, "Well", {0, 24}, {118, 96}, palette::foam).node(), "Mark", "accessory_none");
    ui::label(*cell.NoneItem, "Caption", "Nothing", {0, -50}, {120, 28}, Font(17));

    // Belongs to the card and not to either face, so an empty choice can be marked as well. It is
    // 8 larger than the card, 4 on each side, which stays inside the gap of 10 between cells.
    cell.SelItem = ui::panel(card, "SelItem", "ui_frame", {}, size + Vec2{8, 8}, palette::pink).node();
    ui::picture(*cell.SelItem, "Tick", "icon_check", {50, 62}, 0.85f);
    return cell;
}

AcceSelectPop& AcceSelectPop::build(Node& parent) {
    auto& pop = ui::addPop<AcceSelectPop>(parent, "AcceSelectPop");
    Node& body = ui::addWindow(pop, "Choose decor", {612, 950}, {0, 0});
    ui::addCornerClose(pop);
    ui::plate(body, "Tray", {0, 82}, {580, 684}, palette::foam);
    // Sixteen cells, filled row by row from the top: Cell0 is at the upper left and Cell5 is the
    // second of the second row. Steps of 168 and 142 leave 10 between cards of 158 by 132. A new
    // row or column would also need a larger tray.
    for (const float y : {334.0f, 166.0f, -2.0f, -170.0f})
        for (const float x : {-213.0f, -71.0f, 71.0f, 213.0f})
            pop.acceThumbnails.emplace_back(
                AcceSelThumbnail::build(body, fmt::format("Cell{}", pop.acceThumbnails.size()), {x, y}));
    ui::addPager(pop, {0, -310});
    pop.ToAcceButton = ui::iconButton(body, "ToAcceButton", "hud_coral", "Get more", {-144, -406}, {264, 74});
    pop.DecideButton = ui::button(body, "DecideButton", "OK", {144, -406}, {264, 74});
    return pop;
}

AcceSelector& AcceSelector::build(Node& slot, AcceSelectPop& chooser, std::string caption) {
    // The component sits on the slot itself and the button takes the slot's size, so the slot must
    // have its size before this call. The offsets inside are fixed and do not stretch with it.
    auto& selector = slot.add<AcceSelector>();
    selector.acceSelectPop = chooser;
    Node& card = ui::button(slot, "TouchArea", "", {}, slot.size(), ButtonColor::Cream);
    selector.TouchArea = card;
    constexpr Vec2 wellAt{-56, 3};
    constexpr Vec2 wellSize{82, 86};
    ui::label(card, "Caption", std::move(caption), {44, 32}, {108, 24}, Font(17, palette::slate));

    selector.SetItem = card.addChild("SetItem");
    Node& water = ui::panel(*selector.SetItem, "Water", "ui_water", wellAt, wellSize).node();
    selector.icon = AccessoryIcon::build(water, {70, 74}, selector.SetItem->addChild("Name", {44, -8}), 110);

    selector.NoneItem = card.addChild("NoneItem");
    ui::picture(ui::plate(*selector.NoneItem, "Well", wellAt, wellSize, palette::foam).node(), "Mark", "accessory_add");
    ui::label(*selector.NoneItem, "Hint", "Add decor", {44, -8}, {108, 28}, Font(18));
    return selector;
}

} // namespace kelp
