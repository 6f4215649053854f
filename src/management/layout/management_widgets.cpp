/*
 * Holds the pieces that several management layouts put together. Most of them derive their inner
 * places from the size, width or font they are given, so callers can vary these without new
 * constants. They add nodes to the given parent and answer with the part that the caller has to
 * link or fill. The level-up button fills the links of its cell instead, and fullestTank adds
 * nothing but counts over the game's data.
 */
#include "management/layout/management_widgets.h"

#include "data/pro.h"
#include "engine/animation/animation_player.h"
#include "management/layout/window_metrics.h"
#include "ui/price_tag.h"

#include <algorithm>
#include <map>

namespace kelp::ui {

void addLevelUpButton(LevellingCell& cell, Node& parent, Vec2 at, Vec2 size, const HoldRhythm& rhythm) {
    Node& face = button(parent, "LevelUpButton", "", at, size);
    // The gain's plate keeps 7 below the button's upper edge. For a height of 82, gainY is 41 - 19
    // = 22 and the plate's top is at 34.
    const float gainY = size.y / 2 - 19;
    Node& gain = plate(face, "Gain", {0, gainY}, {size.x - 16, 24}, palette::navy).node();
    picture(gain, "Arrow", "manage_up", {gain.rect().left() + 13, 0});
    cell.PlusText = label(gain, "PlusText", "", {9, 0}, {size.x - 44, 24}, Font(16, palette::white));

    // Halfway between the plate's lower edge and the button's lower edge, raised by 4.5. The
    // height cancels out, so priceY is -11 for every size.
    const float priceY = (gainY - 12 + 9 - size.y / 2) / 2;
    picture(face, "Coin", "icon_coin", {24 - size.x / 2, priceY}, 0.5f);
    Text& cost = label(face, "CostText", "", {13, priceY}, {size.x - 48, 28}, Font(size.y > 72 ? 23 : 20));

    cell.LevelUpButton = face;
    cell.priceTag = face.add<PriceTag>(cost);
    face.add<HoldButton>(rhythm, [owner = Handle<LevellingCell>(cell)] { return owner->purchase(); });
    // The ribbon hangs on the parent at the button's place, so it can show while the button is
    // hidden.
    cell.MaxItem = maxRibbon(parent, "MaxItem", at);
}

AnimationPlayer& levelUpEffect(Node& parent, Vec2 at) {
    return parent.addChild("LevelUpEffect", at).add<AnimationPlayer>("level_up:burst");
}

Node& maxRibbon(Node& parent, std::string name, Vec2 at) {
    Node& ribbon = picture(parent, std::move(name), "manage_ribbon", at).node();
    label(ribbon, "Label", "MAX", {0, 3}, {80, 32}, Font::outlined(22));
    return ribbon;
}

Text& amountLine(Node& parent, std::string name, std::string_view icon, Vec2 at, float width, const Font& font) {
    // The icon's square and the text's indent follow the font. With size 22 the square is 27.5 and
    // the indent 33.5, so a width of 120 leaves 86.5 for the text.
    const float side = font.style.size * 1.25f;
    fitPicture(picture(parent, "Icon", "", at + Vec2{side / 2, 0}), Sprite::named(icon), {side, side});
    const float indent = side + 6;
    return label(parent, std::move(name), "", at + Vec2{(indent + width) / 2, 0}, {width - indent, side + 4}, font);
}

Text& incomeLine(Node& parent, std::string name, Vec2 at, float width, float fontSize) {
    // Here `at` is the right end. With size 22 and width 160, "/s" takes the last 24.2 and the
    // amount gets the 135.8 before it, aligned right so that the digits end at the unit.
    const float unitWidth = fontSize * 1.1f;
    const Font unitFont(std::max(16.0f, fontSize * 0.85f), palette::slate);
    label(parent, "PerSecond", "/s", at - Vec2{unitWidth / 2, 1}, {unitWidth, fontSize * 1.4f}, unitFont);
    return amountLine(parent, std::move(name), "icon_coin", at - Vec2{width, 0}, width - unitWidth,
                      Font(fontSize).right());
}

StockDigits stockDigits(Node& parent, Vec2 at, float pitch) {
    // The sign's x is stored before the loop moves `at`, which is a copy. The digits then stand
    // one, two and three pitches to its right.
    StockDigits digits{picture(parent, "CountX", "CountImage_x", at).node(), {}, at.x, pitch};
    for (Handle<Image>& count : digits.Counts) {
        at.x += pitch;
        count = picture(parent, "Count", "", at);
    }
    return digits;
}

std::vector<Handle<Node>> gradeStars(Node& parent, Vec2 at, float pitch) {
    constexpr int count = RankGradeUpCostData::RANK_GRADE_MAX;
    std::vector<Handle<Node>> stars;
    for (int i = 0; i < count; ++i) {
        // Centres the row: with ten stars and a pitch of 28 the places run from -126 to 126, and
        // the sockets are scaled by 28 / 42. A star is its socket's child, so it takes on that
        // scale, and hiding it leaves the empty socket.
        const Vec2 place = at + Vec2{(static_cast<float>(i) - (count - 1) / 2.0f) * pitch, 0};
        Image& socket = picture(parent, "Socket", "manage_star_socket", place, pitch / 42);
        stars.emplace_back(picture(socket.node(), "Star", "icon_star").node());
    }
    return stars;
}

Node& fishingHint(Node& parent, std::string advice) {
    using namespace window_metrics;
    Node& water = panel(parent, "FishingHint", "ui_water", {0, bodyBottom + 146}, {572, 240}).node();
    picture(water, "Seabed", "manage_tank_seabed", {0, -118});
    picture(water, "Guide", "guide_wave", {-182, -108}, 0.7f);
    Node& bubble = card(water, "Card", {86, 24}, {364, 130}, palette::cream).node();
    picture(bubble, "Rod", "hud_fishing", {-134, 0}, 0.72f);
    label(bubble, "Advice", std::move(advice), {44, 0}, {250, 110}, Font(23).left().wrapped());
    return water;
}

// Counts animals by their default tank and keeps the highest count reached. A tank's entry starts
// at 0 when first met, so animals in tanks 1, 1, 2 give counts of 1, 2, 1 and the answer 2.
int fullestTank() {
    std::map<int, int> kindsByTank;
    int most = 0;
    for (int animal = 1; animal <= Pro::FISH_NUM; ++animal)
        most = std::max(most, ++kindsByTank[Pro::Instance().GetDefaultFishSetTankID(animal)]);
    return most;
}

} // namespace kelp::ui
