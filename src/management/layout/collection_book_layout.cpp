/*
 * Builds the collection book, the popup with one animal's details and the popup for sharing.
 * CollectionPop::build lays a grid of cards on the book's page, subscribes the book to each card's
 * touch and keeps the cards in reading order in pop.cards. The detail popup is added to the same
 * parent afterwards and so lies over the book. The share popup goes on a layer of its own and is
 * reached through the detail popup.
 */
#include "management/collection_book.h"

#include "ui/pop_layout.h"

namespace kelp {

namespace {

constexpr int rowsPerPage = 4;

// The place counts from 0 across the rows, while the node's name counts from 1. This function sets
// the card's height on the page and leaves its x at 0.
ColThumbnail& addCard(Node& page, int place, float y) {
    Node& root = page.addChild(fmt::format("Card{}", place + 1), {0, y});
    auto& card = root.add<ColThumbnail>();
    card.Background = ui::picture(root, "Background", "");
    Node& zoom = root.addChild("Zoom", {0, 17});
    zoom.setScale(1.2f);
    card.FishImage = ui::picture(zoom, "FishImage", "");
    // The bob's last argument cycles through 2.2, 2.37, 2.54, 2.71 and 2.88 and is back at 2.2 for
    // place 5, so that neighbouring cards do not move in step.
    ui::keepBobbing(zoom, {0, 4}, 2.2f + 0.17f * static_cast<float>(place % 5));
    card.NoPlate = ui::plate(root, "NoPlate", {-46, 90}, {76, 24}, palette::blue);
    card.NoText = ui::label(card.NoPlate->node(), "NoText", "", {}, {68, 24}, ui::Font(16, palette::white));
    card.NameText = ui::label(root, "NameText", "", {0, -69}, {162, 44}, ui::Font(17).wrapped());
    // Added last, so that it lies in front of the pictures and texts. At 192 high in rows 209
    // apart, it leaves a gap of 17 to the card below.
    card.TouchArea = ui::touchArea(root, "TouchArea", {}, {184, 192});
    return card;
}

// Answers with the empty value text for the caller to link; the icon and the caption are fixed
// from here on.
Text& addFigure(Node& parent, std::string name, std::string caption, std::string_view icon, float x) {
    Node& tile = ui::plate(parent, std::move(name), {x, 0}, {174, 78}, palette::foam).node();
    ui::picture(tile, "Icon", icon, {-53, 0});
    ui::label(tile, "Caption", std::move(caption), {28, 18}, {100, 24}, ui::Font(17, palette::slate));
    return ui::label(tile, "Value", "", {28, -12}, {100, 34}, ui::Font(26));
}

void addBubbles(Node& scene) {
    struct Trail {
        float x, scale, seconds;
    };
    // The loop takes its element type from the first entry, which is why that one names Trail and
    // the others can be bare braces.
    for (const Trail trail : {Trail{-214, 0.6f, 5.0f}, {-188, 0.35f, 3.9f}, {196, 0.45f, 4.4f}, {226, 0.7f, 6.1f}}) {
        Node& bubble = ui::picture(scene, "Bubble", "ui_bubble", {trail.x, 0}, trail.scale).node();
        // A bubble fades in during its first 0.6 seconds and out during its last 0.6. With 5.0
        // seconds the fade-out runs from 4.4 to 5.0 and ends together with the rise, so the jump
        // back to the bottom is invisible. A trail needs more than 1.2 seconds, or its two fades
        // overlap.
        Sequence(bubble)
            .at(0.0f, moveY(bubble, 150.0f, trail.seconds).from(-110.0f).linear())
            .at(0.0f, fade(bubble, 1.0f, 0.6f).from(0.0f))
            .at(trail.seconds - 0.6f, fade(bubble, 0.0f, 0.6f))
            .loopForever();
    }
}

CollectionDetailPop& addDetailPop(Node& parent) {
    auto& pop = ui::addPop<CollectionDetailPop>(parent, "CollectionDetailPop");
    // Tall enough for its corner button to lie over the book's, so that one close button shows at a time.
    Node& body = ui::addWindow(pop, "", {600, 924}, {0, 32});
    pop.Background = ui::picture(body, "Background", "", {0, 258});
    Node& scene = pop.Background->node();
    addBubbles(scene);
    // Created after the bubbles, so that they rise behind the fish.
    Node& zoom = scene.addChild("Zoom", {0, 4});
    zoom.setScale(1.7f);
    pop.FishImage = ui::picture(zoom, "FishImage", "");
    ui::keepBobbing(zoom, {0, 10}, 3.0f);
    pop.NoPlate = ui::plate(body, "NoPlate", {-196, 403}, {128, 42}, palette::blue);
    pop.NoText = ui::label(pop.NoPlate->node(), "NoText", "", {}, {112, 40}, ui::Font(25, palette::white));
    ui::addCornerClose(pop);

    pop.NameText = ui::label(body, "NameText", "", {0, 8}, {540, 50}, ui::Font(37));
    pop.EngNameText = ui::label(body, "EngNameText", "", {0, -32}, {540, 30}, ui::Font(21, palette::slate));
    ui::picture(body, "Rule", "collection_rule", {0, -66});
    pop.DetailText = ui::label(body, "DetailText", "", {0, -140}, {524, 116}, ui::Font(24).wrapped());

    // NormalItem and BigItem lie at the same place and are alternatives: the first shows the count
    // with both sizes, the second the count alone. Each has its own count text, so both links need
    // filling separately.
    pop.NormalItem = body.addChild("NormalItem", {0, -250});
    pop.Normal_CountText = addFigure(*pop.NormalItem, "Count", "Owned", "collection_bowl", -185);
    pop.MaxSizeText = addFigure(*pop.NormalItem, "MaxSize", "Largest", "collection_largest", 0);
    pop.MinSizeText = addFigure(*pop.NormalItem, "MinSize", "Smallest", "collection_smallest", 185);
    pop.BigItem = body.addChild("BigItem", {0, -250});
    pop.Big_CountText = addFigure(*pop.BigItem, "Count", "Owned", "collection_bowl", 0);

    pop.LeftButton = ui::iconButton(body, "LeftButton", "icon_left", "", {-222, -358}, {100, 74});
    pop.RightButton = ui::iconButton(body, "RightButton", "icon_right", "", {222, -358}, {100, 74});
    pop.ShareButton =
        ui::iconButton(body, "ShareButton", "icon_share", "Share", {0, -358}, {240, 74}, ui::ButtonColor::Yellow);
    return pop;
}

} // namespace

CollectionPop& CollectionPop::build(Node& parent, Node& shareLayer) {
    auto& pop = ui::addPop<CollectionPop>(parent, "CollectionPop");
    Node& page = *pop.PopItems;
    ui::picture(page, "Book", "collection_book");
    ui::titlePill(page, "Collection Book", {columns[1], 488});
    pop.CloseButton = ui::closeButton(page, {282, 490});
    ui::addPager(pop, {columns[1], -444});

    constexpr int perRow = static_cast<int>(columns.size());
    for (int place = 0; place < perRow * rowsPerPage; ++place) {
        const int row = place / perRow;
        // The whole division gives the row, which puts the four rows at 330, 121, -88 and -297,
        // above the pager at -444.
        ColThumbnail& card = addCard(page, place, 330.0f - 209.0f * static_cast<float>(row));
        card.Touched.subscribe(&pop, &CollectionPop::OnTouchThumbnail);
        pop.cards.emplace_back(card);
    }

    pop.detailPop = addDetailPop(parent);
    // The link is stored in the detail popup, so that one has to exist first.
    pop.detailPop->sharePop = ui::addSharePop<CollectionSharePop>(shareLayer, "CollectionSharePop", {520, 330});
    return pop;
}

} // namespace kelp
