/*
 * Adds the views of the rods to a fishing scene whose main groups already stand. The shelf and the
 * delivery truck go into the selection view, the counters into the top bar, and the selector and
 * the empty cast faces into the play view; the two offer pops go on the pop layer. addRodViews
 * calls the helpers and afterwards ties the offer pops to the scene.
 */
#include "fishing/layout/rods_layout.h"

#include "data/game_constants.h"
#include "engine/render/masks.h"
#include "fishing/fishing_scene.h"
#include "fishing/rod_delivery.h"
#include "fishing/rod_pops.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

using ui::Font;

// Behind the golden rods, which at this size look much like the others.
constexpr Color paleGold = Color::hex(0xFFEDA0);

void addShelf(FishingScene& fs, Node& view) {
    // The pop is built before the shelf so that the shelf lies over it. It must also exist before
    // the end of this function, where it receives the two arrows.
    fs.rodRecoverPop = RodRecoverPop::build(view);
    fs.rodRecoverPop->fs = fs;

    Node& shelf = ui::panel(view, "KaihukuButton", "ui_button_cream", {-68, -436}, {484, 112}).node();
    fs.KaihukuButton = shelf;
    Node& rack = ui::plate(shelf, "Rack", {-66, 3}, {328, 84}, palette::foam).node();
    // The offsets of -19 here and 19 on each icon cancel, so the icons sit at the rack's middle
    // height while the group's origin lies below them.
    Node& icons = rack.addChild("Rods", {0, -19});
    // The return type is spelled out because a plain lambda would drop the reference and try to
    // return a copy of the node.
    const auto addIcon = [&](float x) -> Node& {
        Node& icon = icons.addChild("Rod", {x, 19});
        ui::picture(icon, "Picture", "rod_regular", {}, 0.56f);
        return icon;
    };
    for (int i = 0; i < GameConstants::ROD_MAX_CNT; ++i)
        fs.RodCntrList.emplace_back(addIcon(-122 + 60 * static_cast<float>(i)));
    // These icons stand midway between neighbours of the first row: -92 lies between -122 and -62.
    // A row of n rods has n - 1 such gaps, hence one icon fewer.
    for (int i = 0; i < GameConstants::ROD_MAX_CNT - 1; ++i)
        fs.RodCntrList_Over.emplace_back(addIcon(-92 + 60 * static_cast<float>(i)));

    ui::plate(shelf, "GoldenRack", {168, 3}, {124, 84}, paleGold);
    ui::picture(shelf, "GoldenRod", "rod_golden", {142, 3}, 0.56f);
    fs.SpRodCntText = ui::label(shelf, "SpRodCntText", "", {199, -10}, {54, 40}, Font(28));

    // The waiting display shares the rack with the rod icons and, being added later, is drawn over
    // them.
    Node& waiting = rack.addChild("RecoverItems");
    fs.RecoverItems = waiting;
    ui::picture(waiting, "Truck", "delivery_marker", {-116, 0}, 1.3f);
    ui::label(waiting, "Caption", "New rods in", {10, 20}, {160, 26}, Font(19, palette::slate));
    fs.RecoverItems_TimeText = ui::label(waiting, "TimeText", "", {10, -13}, {160, 44}, Font(36));
    Node& knob = ui::panel(waiting, "Knob", "ui_button_yellow", {124, 0}, {60, 62}).node();
    Node& up = ui::picture(knob, "Kaihuku_PopOffItem", "icon_right", {0, ui::buttonFaceY}).node();
    Node& down = ui::picture(knob, "Kaihuku_PopOnItem", "icon_right", {0, ui::buttonFaceY}).node();
    // One sprite that points right serves for both arrows, turned up or down. The pop starts
    // hidden, so the arrow for the closed state is the one left showing.
    up.setRotation(90);
    down.setRotation(-90);
    down.hide();
    fs.rodRecoverPop->Kaihuku_PopOffItem = up;
    fs.rodRecoverPop->Kaihuku_PopOnItem = down;
}

// It parks beyond the stage, where a wide window would show it but for the clip.
void addTruck(FishingScene& fs, Node& view) {
    Node& road = view.addChild("DeliveryRoad", {}, {640, 1120});
    road.add<Clip>();
    Node& truck = road.addChild("RodCarryCar");
    truck.hide();
    fs.RodCarryCar = truck;
    // Both looks hang from the one truck node, so moving RodCarryCar carries whichever is in use.
    ui::picture(truck, "Default", "delivery_truck_whole", {0, -44}, 0.8f);
    ui::picture(truck, "Super", "delivery_express", {0, -14}, 0.8f);
}

void addCounters(Node& counters) {
    // The plate has the size of the money display, 188 by 64, because the counters take its place
    // in the top bar.
    ui::card(counters, "Plate", {}, {188, 64}, palette::cream);
    ui::plate(counters, "Gold", {45, 0}, {88, 52}, paleGold);
    const auto addCounter = [&](std::string name, std::string_view icon, float x) {
        Node& counter = counters.addChild(std::move(name), {x, 0});
        ui::picture(counter, "Icon", icon, {-22, 0}, 0.85f);
        ui::label(counter, "RodCount", "", {20, -2}, {44, 36}, Font(23));
    };
    // No handles are stored for the counters, so the names of these nodes and of "RodCount" are
    // what code can find them by. Rename them with care.
    addCounter("NormalRod", "icon_rod", -42);
    addCounter("SpecialRod", "icon_gold_rod", 44);
}

void addSelector(FishingScene& fs) {
    // With its arrows the selector reaches from -312 to -50, and the left row button begins at 58,
    // so the middle of the bottom edge stays free.
    Node& selector = fs.PlayUI->addChild("RodSelector", {-181, -496});
    fs.RodSelector = selector;
    // The name is navy by day and white by night, and both can be read on this blue.
    ui::card(selector, "Plate", {}, {146, 112}, Color::hex(0x3FB4E4));
    fs.RodSel_LButton = ui::iconButton(selector, "RodSel_LButton", "icon_left", "", {-103, -4}, {56, 76});
    fs.RodSel_RButton = ui::iconButton(selector, "RodSel_RButton", "icon_right", "", {103, -4}, {56, 76});

    Node& rod = selector.addChild("RodSel_Image", {0, 14});
    fs.RodSel_Image = rod;
    ui::picture(rod, "Normal", "rod_regular", {}, 0.56f);
    // The sparkles are a child of the golden rod's picture, so they shrink with it and vanish when
    // it is hidden.
    RodKiraEffect::build(ui::picture(rod, "Gold", "rod_golden", {}, 0.56f).node(), {});
    fs.RodSel_NameText = ui::label(selector, "RodSel_NameText", "", {0, -36}, {130, 28}, Font(20));

    Node& empty = ui::plate(selector, "RodSel_EmptyTelop", {0, 14}, {112, 30}, palette::pink).node();
    ui::label(empty, "Label", "None left", {}, {100, 26}, Font(19, palette::white));
    empty.setRotation(8);
    fs.RodSel_EmptyTelop = empty;
}

void addEmptyCastButtons(FishingScene& fs) {
    // Each look is a whole face for the cast button and lies over the usual one. Both start
    // hidden; the first has room for a running time, the second a fixed caption.
    const auto addLook = [&](std::string name) -> Node& {
        Node& look = ui::picture(*fs.PlayUI_MainButton, std::move(name), "fishing_cast_button_empty").node();
        ui::picture(look, "Icon", "icon_video", {0, 24});
        look.hide();
        return look;
    };
    fs.MainButton_AD = addLook("MainButton_AD");
    fs.MainButton_TimeText = ui::label(*fs.MainButton_AD, "TimeText", "", {0, -16}, {100, 36}, Font::outlined(27));
    fs.MainButton_ADSp = addLook("MainButton_ADSp");
    ui::label(*fs.MainButton_ADSp, "Label", "Get rods", {0, -16}, {100, 36}, Font::outlined(22));
}

} // namespace

void addRodViews(FishingScene& fs, Node& popLayer) {
    addShelf(fs, *fs.LowerUI_Select);
    addTruck(fs, *fs.LowerUI_Select);
    addCounters(*fs.RodCounters);
    addSelector(fs);
    addEmptyCastButtons(fs);

    fs.adRecoverPop = RodADRecoverPop::build(popLayer);
    fs.pRodRecoverPop = PRodRecoverPop::build(popLayer);
    // The handles are filled by the two lines above, so the scene can be passed on only now.
    fs.adRecoverPop->fs = fs.pRodRecoverPop->fs = fs;
}

} // namespace kelp
