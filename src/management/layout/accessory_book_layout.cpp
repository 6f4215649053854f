/*
 * Builds the decor shop, its glass cases and the pop that introduces it. Each build method creates
 * the nodes and stores handles to those that change later, leaving locks, marks and names to be
 * set by other code. AccePop::build also creates the detail pop and the delivery pop beside
 * itself, and links the three together.
 */
#include "management/accessory_book.h"

#include "data/pro.h"
#include "management/accessory_pops.h"
#include "ui/pop_layout.h"

namespace kelp {

using ui::ButtonColor;
using ui::Font;

// A glass case, 114 x 136, on a shelf, with the name on a label below it.
AcceThumbnail& AcceThumbnail::build(Node& parent, std::string name, float y) {
    // The root is placed by height alone; its x stays at 0 here.
    Node& root = parent.addChild(std::move(name), {0, y});
    auto& cell = root.add<AcceThumbnail>();
    cell.Base = ui::picture(root, "Base", "accessory_case").node();
    cell.LockBase = ui::picture(root, "LockBase", "accessory_case_dry").node();
    // Made between the bases and the glass, though the icon goes into it only further down. That
    // keeps the accessory between them in the order of the children.
    Node& place = root.addChild("Place", {0, -2});
    cell.Cover = ui::picture(root, "Cover", "accessory_case_glass").node();
    cell.LockCover = ui::picture(root, "LockCover", "icon_lock", {32, -40}, 0.75f).node();
    // The video icon and the badge are children of this node, so hiding it hides both.
    cell.UnrelMask = root.addChild("UnrelMask");
    ui::picture(*cell.UnrelMask, "Video", "icon_video", {30, -44}, 0.85f);
    cell.AttentionMark = ui::badge(*cell.UnrelMask, "AttentionMark", {42, 58});
    cell.SoldMark = ui::picture(root, "SoldMark", "icon_check", {33, -43}, 0.8f).node();

    // Both labels share one place and size, so swapping the locked one for the other moves
    // nothing.
    constexpr Vec2 labelAt{0, -114};
    constexpr Vec2 labelSize{119, 56};
    cell.NameBase = ui::card(root, "NameBase", labelAt, labelSize, palette::cream).node();
    cell.LockNameBase = ui::card(root, "LockNameBase", labelAt, labelSize, palette::mist).node();
    ui::label(*cell.LockNameBase, "Unknown", "? ? ?", {}, {100, 40}, Font(22, palette::slate));
    cell.icon = AccessoryIcon::build(place, {92, 104}, *cell.NameBase, 109);
    // Reaches from -142 to 70, which takes in the case and the label down to its lower edge, so a
    // tap on the name counts too.
    cell.TouchArea = ui::touchArea(root, "TouchArea", {0, -36}, {120, 212});
    return cell;
}

AccePop& AccePop::build(Node& parent) {
    auto& pop = ui::addPop<AccePop>(parent, "AccePop");
    Node& body = ui::addWindow(pop, "", {636, 840}, {0, -20});
    ui::picture(body, "Shop", "accessory_shop", {0, 118});
    ui::titlePill(body, "Decor Shop", {0, 432}, 320);
    // Two shelves of five give ten cards, from Thumbnail0 at the upper left in the list to
    // Thumbnail9. The column only counts; it sets no position.
    for (const float y : {222.0f, -10.0f})
        for (int column = 0; column < 5; ++column)
            pop.cards.emplace_back(AcceThumbnail::build(body, fmt::format("Thumbnail{}", pop.cards.size()), y));

    ui::label(body, "Hint", "Catch more kinds of animals to fill the shelves.", {0, -206}, {580, 32},
              Font(21, palette::slate));
    ui::addPager(pop, {0, -272});
    pop.CloseButton = ui::button(body, "CloseButton", "Close", {-176, -372}, {220, 74}, ButtonColor::Cream);
    pop.ToBTButton =
        ui::iconButton(body, "ToBTButton", "hud_coral", "Decorate tank", {122, -372}, {328, 74}, ButtonColor::Yellow);

    pop.subPop = AcceSubPop::build(parent);
    // The shop and its detail pop hold the same delivery pop, so either can open it without a
    // second copy.
    pop.subPop->getPop = pop.getPop = AcceGetPop::build(parent);
    return pop;
}

AcceTutorialPop& AcceTutorialPop::build(Node& parent) {
    auto& pop = ui::addPop<AcceTutorialPop>(parent, "AcceTutorialPop");
    Node& body = ui::addWindow(pop, "Decor Shop", {580, 660});
    Node& water = ui::showcase(body, "Samples", {0, 146}, {520, 250});
    ui::panel(water, "Sand", "accessory_sand", {0, -99}, {520, 52});
    // Accessories 3, 5 and 10 serve as samples, each with its x.
    for (const auto& [accessory, x] : {std::pair{3, -170.0f}, {5, 0.0f}, {10, 170.0f}}) {
        Image& sample = ui::picture(water, "Sample", "");
        ui::fitPicture(sample, Sprite::named(Pro::Instance().acceDatas[accessory].spriteName()), {150, 200}, 1.3f);
        // Rests the sprite's lower edge at -104, on the sand, which spans -125 to -73. With a
        // bottom of -60 and a scale of 1.3, y becomes -26, and 78 below that is -104. It must
        // follow fitPicture, which sets the scale used here.
        sample.node().setPosition({x, -104 - sample.sprite().rect().bottom() * sample.node().scale().y});
    }
    ui::label(body, "Message", "You can now decorate the main tank!", {0, -20}, {520, 44}, Font(28));
    Node& hint = ui::plate(body, "Hint", {0, -124}, {520, 132}, palette::foam).node();
    ui::picture(ui::picture(hint, "Button", "hud_disc", {-204, 0}, 1.2f).node(), "Icon", "hud_coral", {0, 2});
    ui::label(hint, "Text",
              "Tap Decor to visit the shop. The more kinds of animals you catch, the more it has on its shelves.",
              {46, 0}, {390, 116}, Font(22).left().wrapped());
    pop.CloseButton = ui::button(body, "CloseButton", "OK", {0, -258}, {240, 74});
    return pop;
}

} // namespace kelp
