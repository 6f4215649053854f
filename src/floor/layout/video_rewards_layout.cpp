/*
 * Builds the two pops that offer a reward for a video, one for the bus and one for the treasure
 * chest, and the chest that lies in the water. Helpers put message, prize and buttons at the same
 * spots in both pops. Each pop contains its looks from before and after the video at once: BusPop
 * as two whole branches, PresentPop as single parts that its SetUI switches. The chest keeps a
 * handle to its pop, so the pop is built first.
 */
#include "engine/animation/animation_player.h"
#include "floor/bus_pop.h"
#include "floor/present_box.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

constexpr Vec2 windowSize{580, 640};
constexpr Vec2 pictureAt{0, 136};
constexpr float messageY = -34.0f;
constexpr float buttonY = -244.0f;

// Centred, it spans -98 to 98 and would overlap the video button, which reaches from -260 to 44.
// While both are shown it has to move aside, as PresentPop::SetUI does with x 161.4. It hangs on
// PopItems, so hiding PreAD or PostAD leaves it in place.
void addCloseButton(PopWindow& pop) {
    pop.CloseButton =
        ui::button(*pop.PopItems, "CloseButton", "Close", {0, buttonY}, {196, 82}, ui::ButtonColor::Cream);
}

// The parent decides what hides it: in BusPop it goes away with PreAD, in PresentPop it is
// switched by itself.
Node& addVideoButton(Node& parent, std::string caption) {
    return ui::videoButton(parent, "ADButton", std::move(caption), {-108, buttonY}, {304, 82});
}

Text& addMessage(Node& parent, std::string text) {
    return ui::label(parent, "ExpText", std::move(text), {0, messageY}, {520, 44}, Font(26));
}

// Returns the empty amount text and not the card, since the amount is what the pop fills in later.
Text& addPrize(Node& parent, std::string_view icon) {
    Node& card = ui::card(parent, "Prize", {0, -122}, {420, 96}, Color::hex(0xFFF6C9)).node();
    ui::picture(card, "Icon", icon, {-152, 0}, 1.4f);
    return ui::label(card, "Amount", "", {40, 0}, {290, 68}, Font(48));
}

Node& addStreet(Node& parent, float busX) {
    Node& street = ui::picture(parent, "Street", "bus_street", pictureAt).node();
    Node& bus = street.addChild("Bus", {busX, -104});
    // Only the body bobs. The wheels are its siblings, so they stay on the road.
    ui::keepBobbing(ui::picture(bus, "Body", "bus_body").node(), {0, 2}, 0.5f);
    ui::picture(bus, "Wheels", "bus_wheels");
    return street;
}

void addPassengers(Node& street) {
    constexpr std::pair<int, Vec2> passengers[] = {{3, {-214, -66}},  {27, {-160, -70}}, {10, {-186, -92}},
                                                   {12, {-104, -76}}, {41, {-132, -94}}, {34, {-46, -80}}};
    for (const auto& [look, at] : passengers) {
        Node& passenger = ui::picture(street, "Passenger", fmt::format("hito-{}-f", look), at).node();
        // The look number also varies the bobbing, from 0.62 for look 3 to about 0.87 for look 41,
        // so the passengers do not move in step.
        ui::keepBobbing(passenger, {0, 7}, 0.6f + static_cast<float>(look) / 150);
    }
}

} // namespace

BusPop& BusPop::build(Node& parent) {
    auto& pop = ui::addPop<BusPop>(parent, "BusPop");
    Node& body = ui::addWindow(pop, "Tour Bus", windowSize);

    pop.PreAD = body.addChild("PreAD");
    addStreet(*pop.PreAD, 40);
    addMessage(*pop.PreAD, "A short video brings a bus of visitors!");
    pop.MMonyeText = addPrize(*pop.PreAD, "icon_coin");
    pop.ADButton = addVideoButton(*pop.PreAD, "Call the bus");

    // Lies over the same area as PreAD, so just one of the two may be visible at a time.
    pop.PostAD = body.addChild("PostAD");
    addPassengers(addStreet(*pop.PostAD, 84));
    addMessage(*pop.PostAD, "The visitors had a wonderful time!");
    pop.MMonyeText_2 = addPrize(*pop.PostAD, "icon_coin");
    addCloseButton(pop);
    return pop;
}

PresentPop& PresentPop::build(Node& parent) {
    constexpr float chestScale = 1.9f;
    auto& pop = ui::addPop<PresentPop>(parent, "PresentPop");
    Node& body = ui::addWindow(pop, "Treasure Chest", windowSize);
    Node& water = ui::showcase(body, "Showcase", pictureAt, {520, 264});
    ui::picture(water, "Seabed", "chest_seabed");

    Node& chest = water.addChild("Chest", {0, -76});
    chest.setScale(chestScale);
    pop.ClosedChest = ui::picture(chest, "ClosedChest", "chest_lid_closed").node();
    pop.OpenChest = ui::picture(chest, "OpenChest", "chest_lid_open").node();
    ui::picture(*pop.OpenChest, "Coins", "heart_coin_heap", {0, 42}, 0.56f);
    for (const Vec2 at : {Vec2{-66, 70}, {64, 82}, {72, 44}})
        ui::keepPulsing(ui::picture(*pop.OpenChest, "Sparkle", "ui_sparkle", at, 0.6f).node(), 0.5f, at.y / 60);
    // Added after both lids and the coins, so that the heap seems to lie inside the chest.
    ui::picture(chest, "Front", "chest_front");

    pop.ExpText = addMessage(body, "");
    pop.CountText = addPrize(body, "icon_heart");
    pop.ADButton = addVideoButton(body, "Open it");
    addCloseButton(pop);
    return pop;
}

PresentBox& PresentBox::build(Node& water, PresentPop& pop) {
    Node& root = ui::touchArea(water, "PresentBox", {}, {110, 100});
    // Places and turns the chest around a point a fifth of its height above the bottom, so the
    // wobble rocks it near its base.
    root.setPivot({0.5f, 0.2f});
    // In front of every animal and bubble, behind the curtain.
    root.setSorting(layer::BigTankFront, 10);
    root.hide();
    auto& box = root.add<PresentBox>();
    // PresentBox::onWake subscribes to this pop's Closed event, so the handle has to be set before
    // the box wakes.
    box.presentPop = pop;
    box.Cover1 = ui::picture(root, "Cover1", "chest_lid_closed").node();
    box.Cover2 = ui::picture(root, "Cover2", "chest_lid_open").node();
    box.Coin = root.addChild("Coin");
    // A child of Coin, so its offset of 14 is kept while the opening sequence moves Coin itself.
    box.ssRootCoin = box.Coin->addChild("Animation", {0, 14}).add<AnimationPlayer>("chest_coin:twirl");
    box.Front = ui::picture(root, "Front", "chest_front").node();
    return box;
}

} // namespace kelp
