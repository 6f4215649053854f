/*
 * Builds the detail pop of an accessory and the pop that delivers it. The detail pop has one
 * showcase above two alternative lower parts, the condition for unlocking and the offer of a
 * video. The delivery pop splits its nodes between the backdrop, which holds the closed parcel,
 * and PopItems, which holds the accessory, the slip and the buttons. Texts and pictures that
 * depend on the accessory are left empty for later.
 */
#include "management/accessory_pops.h"

#include "ui/pop_layout.h"

namespace kelp {

using ui::ButtonColor;
using ui::Font;

namespace {

// Everything here hangs from LockItem, including its own close button, so showing or hiding that
// node switches the whole part. addOffer does the same with ADItem at the same place, so only one
// of the two should be visible at a time.
void addCondition(AcceSubPop& pop, Node& body) {
    pop.LockItem = body.addChild("LockItem");
    Node& plate = ui::plate(*pop.LockItem, "Condition", {0, -142}, {500, 132}, palette::foam).node();
    ui::picture(plate, "Lock", "icon_lock", {-206, 0}, 1.2f);
    // The sentence is split over two lines: the changing part goes here, and the fixed "small-tank
    // animals" stands below it.
    pop.LockText1 = ui::label(plate, "LockText1", "", {-30, 17}, {260, 36}, Font(26).left());
    ui::label(plate, "Rest", "small-tank animals", {-30, -17}, {260, 36}, Font(26).left());
    Node& missing = ui::plate(plate, "Missing", {176, 0}, {120, 104}, palette::deepBlue).node();
    pop.LockText2 = ui::label(missing, "LockText2", "", {0, 14}, {104, 56}, Font(46, palette::lemon));
    ui::label(missing, "Caption", "to go", {0, -28}, {104, 28}, Font(20, palette::sky));
    pop.CloseButton2 = ui::button(*pop.LockItem, "CloseButton2", "OK", {0, -274}, {240, 74});
}

void addOffer(AcceSubPop& pop, Node& body) {
    pop.ADItem = body.addChild("ADItem");
    Node& plate = ui::plate(*pop.ADItem, "Advice", {0, -142}, {500, 132}, palette::foam).node();
    Node& animal = plate.addChild("Animal", {140, 0});
    // The scale and the bobbing are on this parent, so the picture inside can be changed or fitted
    // without disturbing them.
    animal.setScale(1.5f);
    pop.CharaImage = ui::picture(animal, "CharaImage", "");
    ui::keepBobbing(animal, {0, 5}, 2.0f);
    Node& bubble = ui::picture(plate, "Bubble", "accessory_speech", {-96, 0}).node();
    pop.SerifText = ui::label(bubble, "SerifText", "", {}, {200, 60}, Font(30));
    pop.CloseButton = ui::button(*pop.ADItem, "CloseButton", "Not now", {164, -274}, {172, 74}, ButtonColor::Cream);
    pop.ADButton = ui::videoButton(*pop.ADItem, "ADButton", "Watch to get it", {-94, -274}, {312, 74});
}

} // namespace

AcceSubPop& AcceSubPop::build(Node& parent) {
    auto& pop = ui::addPop<AcceSubPop>(parent, "AcceSubPop");
    Node& body = ui::addWindow(pop, "Decor", {560, 690});
    Node& water = ui::showcase(body, "Showcase", {0, 146}, {500, 280});
    ui::panel(water, "Sand", "accessory_sand", {0, -114}, {500, 52});
    Node& place = water.addChild("Place", {0, 2});
    // The scale is on the holder and multiplies any scale that the picture gets for itself.
    place.setScale(1.25f);
    pop.ItemImage = ui::picture(place, "ItemImage", "");
    pop.NameText = ui::label(body, "NameText", "", {0, -34}, {500, 50}, Font(32));
    addCondition(pop, body);
    addOffer(pop, body);
    return pop;
}

AcceGetPop& AcceGetPop::build(Node& parent) {
    // This pop gets a backdrop colour of its own. The glow and the parcel are added to that
    // backdrop, outside PopItems, so whatever moves or fades PopItems leaves them alone.
    auto& pop = ui::addPop<AcceGetPop>(parent, "AcceGetPop", palette::deepBlue);
    Node& body = *pop.PopItems;
    // Brings the accessory's resting place down from the top of the screen.
    body.setY(-70);

    // Places in body count from its lowered position: 316 here is 246 in the parent's terms.
    pop.ItemBase = ui::panel(body, "ItemBase", "ui_window", {0, 316}, {560, 380}).node();
    ui::showcase(*pop.ItemBase, "Water", {0, -6}, {516, 324});
    ui::titleRibbon(*pop.ItemBase, "Special delivery!", {0, 186});

    ui::picture(*pop.BG, "Spotlight", "ui_glow", {0, 0}, 3.0f).setColor(palette::teal.withAlpha(0.4f));
    // It waits at the right edge of the stage, so it fades in with the backdrop for the sake of wider windows.
    pop.Box = pop.BG->addChild("Parcel", body.position()).addChild("Box");
    // The parcel stands under the backdrop, so its outer node copies the position of body to make
    // the two sets of coordinates agree. That copy is taken once, so body has to be lowered before
    // it. The inner Box starts at 0 and can be moved without losing the offset.
    pop.Box_Futa2 = ui::picture(*pop.Box, "Box_Futa2", "parcel_lid_open").node();
    ui::picture(*pop.Box, "Front", "parcel_front");
    // The shut lid and the open one are separate nodes, so the parcel opens by swapping them.
    pop.Box_Futa1 = ui::picture(*pop.Box, "Box_Futa1", "parcel_lid_shut").node();
    pop.ItemObj = body.addChild("ItemObj");
    Node& place = pop.ItemObj->addChild("Place", {0, -8});
    place.setScale(1.3f);
    pop.ItemImage = ui::picture(place, "ItemImage", "");
    // A second parcel front, made after ItemObj in the same parent, so the accessory comes before
    // it in the order of children. The front in Box cannot do this, as it belongs to the backdrop.
    pop.BoxItem2 = body.addChild("BoxItem2");
    ui::picture(*pop.BoxItem2, "Front", "parcel_front", {0, -59});

    pop.DetailItem = ui::picture(body, "DetailItem", "parcel_slip", {0, 4}).node();
    Node& slip = *pop.DetailItem;
    ui::label(slip, "Heading", "DELIVERY NOTE", {-100, 73}, {300, 32}, Font(22, palette::white).left());
    pop.NameText = ui::label(slip, "NameText", "", {0, 12}, {490, 56}, Font(34));
    ui::label(slip, "Recipient", "To: the Director", {-120, -62}, {260, 32}, Font(22, palette::slate).left());
    pop.DayText = ui::label(slip, "DayText", "", {196, -60}, {76, 32}, Font(24, palette::pink));
    pop.DayText->node().setRotation(8);

    // Groups the three buttons so that they can be held back and brought in together.
    pop.UIs = body.addChild("UIs");
    pop.ToBTButton = ui::iconButton(*pop.UIs, "ToBTButton", "hud_coral", "Put it in the tank", {0, -172}, {400, 80},
                                    ButtonColor::Yellow);
    pop.ShareButton = ui::iconButton(*pop.UIs, "ShareButton", "icon_share", "Share", {-104, -266}, {192, 70});
    pop.CloseButton = ui::button(*pop.UIs, "CloseButton", "Close", {104, -266}, {192, 70}, ButtonColor::Cream);
    return pop;
}

} // namespace kelp
