/*
 * Lays out the pop that offers tickets for a video, with the messages for before and after it and
 * the buttons that the ChicketADPop works with.
 */
#include "ads/ticket_pop.h"

#include "ui/pop_layout.h"

namespace kelp {

ChicketADPop& ChicketADPop::build(Node& parent) {
    auto& pop = ui::addPop<ChicketADPop>(parent, "ChicketADPop");
    Node& body = ui::addWindow(pop, "Free tickets", {596, 520}, {0, -6});

    Node& water = ui::showcase(body, "Prize", {0, 78}, {536, 240});
    for (int i = 0; i < ticketsPerVideo; ++i) {
        // The row is centred for three tickets: side is -1, 0 and 1, which gives x -150, 0 and 150
        // and rotations of 12, 0 and -12. A fourth would land at x 300, past the showcase's edge
        // at 268.
        const float side = static_cast<float>(i - 1);
        Node& ticket = ui::picture(water, "Ticket", "icon_ticket", {side * 150, i == 1 ? 12.0f : -14.0f}, 2.9f).node();
        ticket.setRotation(side * -12);
        ui::keepBobbing(ticket, {0, 8}, 2.0f + side * 0.3f);
    }

    // Both messages get the same place and size, so only one of them can be shown at a time.
    const auto message = [&](const char* name, std::string text) -> Node& {
        return ui::label(body, name, std::move(text), {0, -94}, {536, 70}, ui::Font(26).wrapped()).node();
    };
    pop.PreAD = message("PreAD", fmt::format("Watch a short video to get\n{} Capsule Tickets!", ticketsPerVideo));
    pop.PostAD = message("PostAD", fmt::format("You got {} Capsule Tickets!", ticketsPerVideo));

    pop.ADButton = ui::videoButton(body, "ADButton", "Watch video", {-118, -197.73f}, {300, 74});
    pop.CloseButton = ui::button(body, "CloseButton", "Cancel", {}, {214, 74}, ui::ButtonColor::Cream);
    pop.CloseButton_Text = ui::captionOf(*pop.CloseButton);
    return pop;
}

} // namespace kelp
