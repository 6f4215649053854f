/*
 * Builds the redecoration window and the two windows it opens, the accessory chooser and the
 * companion list. The layout stores handles in the pops, and the click handlers and the current
 * choices are added later by setUp and onOpening. The order inside build matters, because the
 * slots use the chooser and the window that were made before them. bigTankManager is linked here,
 * while curtainAnime, ugMng and accePop are left for the owner to fill in.
 */
#include "main_tank/big_tank.h"
#include "main_tank/companions.h"
#include "main_tank/redecoration_pop.h"
#include "main_tank/theme_selector.h"
#include "management/accessory_chooser.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

// Half the distance between the two columns. Each card is 268 wide, so the left one spans -274 to
// -6 and the right one 6 to 274, which leaves a gap of 12 inside the 600 wide window.
constexpr float columnX = 140.0f;
constexpr float columnWidth = 268.0f;

// The star and "Not set" stay visible until showPicked finds a known animal for this picker.
// `position` is not given here and starts at 0.
BTChangePop::Picker addPicker(Node& body, const std::string& name, std::string caption, float x) {
    Node& card = ui::plate(body, name, {x, -186}, {columnWidth, 168}, palette::foam).node();
    ui::label(card, "Caption", std::move(caption), {0, 68}, {240, 24}, ui::Font(17, palette::slate));
    Image& picture = ui::picture(card, "Image", "icon_star", {0, 16});
    Text& text = ui::label(card, "NameText", "Not set", {0, -52}, {136, 50}, ui::Font(19).wrapped());
    return {picture, text, ui::iconButton(card, name + "_LButton", "icon_left", "", {-100, -51}, {56, 56}),
            ui::iconButton(card, name + "_RButton", "icon_right", "", {100, -51}, {56, 56})};
}

// `number` counts from 1 at the top: 1, 2 and 3 give y = 386, 266 and 146. PopItems and
// acceSelectPop must be set before the call, since both are dereferenced.
AcceSelector& addAccessorySlot(BTChangePop& pop, int number, std::string caption) {
    const float y = 506.0f - 120.0f * static_cast<float>(number);
    Node& slot = pop.PopItems->addChild(fmt::format("AcceSlot{}", number), {168, y}, {212, 110});
    return AcceSelector::build(slot, *pop.acceSelectPop, std::move(caption));
}

SubCharaMini& addCompanionSlot(BTChangePop& pop, int index, float x) {
    Node& root = pop.PopItems->addChild(fmt::format("SubCharaMini{}", index + 1), {x, -328});
    auto& slot = root.add<SubCharaMini>();
    slot.parentPop = pop;
    // Counts from 0, although the node's name counts from 1.
    slot.myIdx = index;
    Node& card = ui::button(root, "ChangeButton", "", {}, {columnWidth, 96}, ui::ButtonColor::Cream);
    slot.ChangeButton = card;
    ui::plate(card, "Well", {-78, 3}, {92, 72}, palette::foam);
    slot.CharaImage = ui::picture(card, "CharaImage", "", {-78, 3});
    ui::label(card, "Caption", "Companion", {48, 26}, {150, 24}, ui::Font(17, palette::slate));
    slot.NameText = ui::label(card, "NameText", "", {48, -10}, {150, 48}, ui::Font(19).wrapped());
    return slot;
}

} // namespace

BTChangePop& BTChangePop::build(Node& parent, BigTankManager& tank) {
    auto& pop = ui::addPop<BTChangePop>(parent, "BTChangePop");
    pop.bigTankManager = tank;
    Node& body = ui::addWindow(pop, "Decorate tank", {600, 984}, {0, 2});
    ui::addCornerClose(pop);

    pop.themeSelector = TankThemeSelector::build(body);
    // Has to come before the accessory slots, which take a reference to it.
    pop.acceSelectPop = AcceSelectPop::build(parent);
    pop.acceSelectors = {addAccessorySlot(pop, 1, "Left"), addAccessorySlot(pop, 2, "Middle"),
                         addAccessorySlot(pop, 3, "Right")};
    // The place in this array is the index under which the status stores the choice: 0 for the
    // star animal, 1 for the co-star.
    pop.pickers = {addPicker(body, "MainChara", "Star animal", -columnX),
                   addPicker(body, "SubChara", "Co-star", columnX)};
    pop.SubCharaMini1 = addCompanionSlot(pop, 0, -columnX);
    pop.SubCharaMini2 = addCompanionSlot(pop, 1, columnX);
    pop.DecideButton = ui::button(body, "DecideButton", "OK", {0, -428}, {260, 74});

    pop.subMiniSelPop = BigTankSubSelectPop::build(parent);
    pop.subMiniSelPop->btPop = pop;
    return pop;
}

BigTankSubSelectPop& BigTankSubSelectPop::build(Node& parent) {
    auto& pop = ui::addPop<BigTankSubSelectPop>(parent, "BigTankSubSelectPop");
    Node& body = ui::addWindow(pop, "Companion", {480, 500});
    ui::addCornerClose(pop);
    // Centres the grid of two by three.
    pop.ItemArea = body.addChild("ItemArea", {3.6f, -100.0f});
    return pop;
}

// Appends one candidate to ItemArea and names it after the number of children so far, so in an
// empty area the first is Item0. The picture and name start blank, and no position is set here.
SubSelItem& SubSelItem::build(BigTankSubSelectPop& pop) {
    const Template candidate = [&pop](Node& root) {
        auto& item = root.add<SubSelItem>();
        item.parentPop = pop;
        Node& card = ui::button(root, "SelectButton", "", {}, {196, 126}, ui::ButtonColor::Cream);
        item.SelectButton = card;
        ui::plate(card, "Well", {0, 19}, {176, 70}, palette::foam);
        item.CharaImage = ui::picture(card, "CharaImage", "", {0, 19});
        item.NameText = ui::label(card, "NameText", "", {0, -34}, {176, 28}, ui::Font(19));
    };
    return pop.ItemArea->instantiate(fmt::format("Item{}", pop.ItemArea->childCount()), candidate).get<SubSelItem>();
}

} // namespace kelp
