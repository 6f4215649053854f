/*
 * Builds the delivery views and the pops that offer rods for a video. DeliDisplay, a small window
 * on the driving truck, is part of DeliveryGauge, which in turn appears both in the pop over the
 * shelf and in the offer of regular rods. The two offer pops share the helpers for prize, message
 * and buttons. Each has a PreAD and a PostAD group in the same place, to be shown one at a time.
 */
#include "fishing/rod_pops.h"

#include "data/game_constants.h"
#include "engine/input/hit_area.h"
#include "engine/render/masks.h"
#include "fishing/rod_delivery.h"
#include "frame/guage_controller.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

// The buttons of the two offers, under a window whose lower edge is at -290.
void addOfferButtons(RodOfferPop& pop) {
    pop.ADButton = ui::videoButton(*pop.PopItems, "ADButton", "Watch video", {-118, -222}, {300, 74});
    pop.CloseButton = ui::button(*pop.PopItems, "CloseButton", "Close", {0, -222}, {214, 74}, ui::ButtonColor::Cream);
}

void addMessage(Node& look, std::string text) {
    ui::label(look, "Message", std::move(text), {0, -134}, {536, 72}, Font(26).wrapped());
}

// Rods fanned out on sunlit water.
Node& addRodPrize(Node& parent, std::string_view sprite, int count) {
    Node& water = ui::showcase(parent, "Prize", {0, 72}, {536, 300});
    const float pitch = count > 2 ? 88.0f : 170.0f;
    for (int i = 0; i < count; ++i) {
        // This is the rod's distance from the middle in steps. Three rods get -1, 0 and 1, so they
        // stand at -88, 0 and 88; two get -0.5 and 0.5 and stand at -85 and 85.
        const float side = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        Node& rod = ui::picture(water, "Rod", sprite, {side * pitch, 0}, count > 2 ? 1.3f : 1.7f).node();
        // Each rod gets a slightly different time, such as 1.8, 2.0 and 2.2 for three, so that
        // they do not bob in step.
        ui::keepBobbing(rod, {0, 8}, 2.0f + side * 0.2f);
    }
    return water;
}

} // namespace

RodKiraEffect& RodKiraEffect::build(Node& parent, Vec2 at) {
    auto& effect = parent.addChild("RodKiraEffect", at).add<RodKiraEffect>();
    constexpr std::array<Vec2, 3> places{{{-42, 14}, {22, -26}, {2, 50}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        Node& kira = effect.node().addChild("Kira", places[i]);
        // The small scale on the node and the large one on its picture nearly cancel: 0.3 times
        // 3.4 gives 1.02. Code that changes the node's scale has to reckon with the picture's 3.4.
        kira.setScale(0.3f);
        ui::picture(kira, "Sparkle", "ui_sparkle", {}, 3.4f);
        effect.Kiras[i] = kira;
    }
    return effect;
}

DeliDisplay& DeliDisplay::build(Node& parent, Vec2 at) {
    constexpr Vec2 size{pieceWidth, 190};
    Node& view = ui::touchArea(parent, "DeliDisplay", at, size);
    auto& display = view.add<DeliDisplay>();
    Node& window = view.addChild("Window", {}, size);
    // The window is just one piece wide, and the clip hides the piece that waits beside it.
    window.add<Clip>();
    display.BG = window.addChild("BG");
    const auto addPieces = [&](std::string_view sprite) {
        std::array<Handle<Node>, 2> pieces;
        // The first piece stands at 0 and the second one width to its left, so BG can slide right
        // by up to one width before a gap opens.
        for (float x = 0; Handle<Node> & piece : pieces) {
            piece = ui::picture(*display.BG, "Piece", sprite, {x, 0}).node();
            piece->hide();
            x -= pieceWidth;
        }
        return pieces;
    };
    // Both sceneries lie in the same places and start hidden, so one of them has to be shown
    // before the truck has a background.
    display.BGType1 = addPieces("delivery_town");
    display.BGType2 = addPieces("delivery_coast");

    Node& truck = window.addChild("Truck", {0, -30});
    display.Trcuk_Hontai = ui::picture(truck, "Body", "delivery_truck").node();
    display.Truck_wheel1 = ui::picture(truck, "Wheel", "delivery_wheel", {-50, -36}).node();
    display.Truck_wheel2 = ui::picture(truck, "Wheel", "delivery_wheel", {48, -36}).node();
    // The frame is larger than the window by 7 on each side, so it belongs to the view, where the
    // clip cannot cut it. The same goes for the hand.
    ui::panel(view, "Frame", "delivery_frame", {}, size + Vec2{14, 14});

    display.Hand = view.addChild("Hand", {150, -24});
    ui::picture(*display.Hand, "Picture", "tapping_hand", {}, 0.7f);
    ui::label(view, "Hint", "Tap to hurry!", {142, 66}, {150, 30}, Font::outlined(21));
    return display;
}

DeliveryGauge& DeliveryGauge::build(Node& parent, float y, float truckXR, float truckMoveWidth) {
    Node& root = parent.addChild("Delivery", {0, y});
    auto& gauge = root.add<DeliveryGauge>();
    gauge.truckXR = truckXR;
    gauge.truckMoveWidth = truckMoveWidth;
    // The truck drives left from truckXR over truckMoveWidth. With 240 and 366 the road runs to
    // -126 and its middle is 57; with 194 and 388 it is centred on 0.
    const float middle = truckXR - truckMoveWidth / 2;

    Node& scene = DeliDisplay::build(root, {middle, 168}).node();
    Node& clock = ui::plate(scene, "Clock", {-146, 64}, {136, 42}, palette::navy).node();
    ui::picture(clock, "Icon", "icon_clock", {-46, 0}, 0.8f);
    gauge.Guage_TimeText = ui::label(clock, "Guage_TimeText", "", {16, 0}, {88, 34}, Font(26, palette::white));

    // The road is 6 longer than the drive, 3 beyond each end, so the marker's centre does not
    // reach the very tip.
    Image& road = ui::gauge(root, "Road", {middle, 0}, {truckMoveWidth + 6, 18}, palette::yellow);
    gauge.guageController = road.node().add<GuageController>();
    gauge.guageController->GuageImage = road;
    ui::picture(root, "Aquarium", "delivery_goal", {truckXR - truckMoveWidth - 42, 18});
    gauge.Arrow = ui::picture(root, "Arrow", "delivery_arrow", {truckXR, 60}).node();
    gauge.Truck = ui::picture(root, "Truck", "delivery_marker", {truckXR, 27}).node();
    return gauge;
}

// Clipped at the shelf's upper edge, so that it seems to come out of the shelf.
RodRecoverPop& RodRecoverPop::build(Node& parent) {
    Node& root = parent.addChild("RodRecoverPop", {}, {640, 500});
    // The pivot lies 378 above the lower edge, so the clip ends at y -378, close to the shelf's
    // top at -380. The window reaches from -374 to 94 and fits inside when the body is at rest.
    root.setPivot({0.5f, 378.0f / 500});
    root.hide();
    root.add<Clip>();
    auto& pop = root.add<RodRecoverPop>();
    Node& body = root.addChild("PopItems");
    pop.PopItems = body;
    ui::panel(body, "Window", "ui_window", {0, -140}, {620, 468}).node().add<HitArea>();
    ui::label(body, "Heading", "New rods are on their way!", {0, 56}, {540, 40}, Font(28));
    ui::picture(body, "Guide", "ui_guide", {-240, -72});
    DeliveryGauge::build(body, -240, 240, 366);
    pop.ADButton = ui::videoButton(body, "ADButton", "Get them now", {0, -312}, {340, 74});
    return pop;
}

RodADRecoverPop& RodADRecoverPop::build(Node& parent) {
    auto& pop = ui::addPop<RodADRecoverPop>(parent, "RodADRecoverPop");
    Node& body = ui::addWindow(pop, "Rod delivery", {596, 570}, {0, -5});
    // The delivery gauge belongs to PreAD and goes away with it, and the prize of regular rods
    // belongs to PostAD.
    pop.PreAD = body.addChild("PreAD");
    DeliveryGauge::build(*pop.PreAD, -52, 194, 388);
    addMessage(*pop.PreAD, "Out of Regular Rods! Watch a video to get\nthem now, or tap the arrows for Golden Rods.");
    pop.PostAD = body.addChild("PostAD");
    addRodPrize(*pop.PostAD, "rod_regular", GameConstants::ROD_MAX_CNT);
    addMessage(*pop.PostAD, "Your new rods have arrived!");
    addOfferButtons(pop);
    return pop;
}

PRodRecoverPop& PRodRecoverPop::build(Node& parent) {
    auto& pop = ui::addPop<PRodRecoverPop>(parent, "PRodRecoverPop");
    Node& body = ui::addWindow(pop, "Golden Rods", {596, 570}, {0, -5});
    // The prize hangs from the body here, so it is seen both before and after the video. The water
    // may hold other children, so rods are picked by the name addRodPrize gives them. The sparkles
    // go into each rod, which leaves the list being walked unchanged.
    for (Node* part : addRodPrize(body, "rod_golden", rodsPerVideo).children())
        if (part->name() == "Rod")
            RodKiraEffect::build(*part, {});
    pop.PreAD = body.addChild("PreAD");
    // The selector stays on the golden rod when they run out; the way back to the others is the arrows.
    addMessage(*pop.PreAD,
               fmt::format("Watch a video for {} Golden Rods,\nor tap the arrows for Regular Rods.", rodsPerVideo));
    pop.PostAD = body.addChild("PostAD");
    addMessage(*pop.PostAD, fmt::format("You got {} Golden Rods!", rodsPerVideo));
    addOfferButtons(pop);
    // The caption is looked up on the button, so this has to come after addOfferButtons.
    pop.CloseButton_Text = ui::captionOf(*pop.CloseButton);
    return pop;
}

} // namespace kelp
