/*
 * Builds the fish tab, which has two levels: a list of ranks, and a list of the animals of one
 * rank. The lists live in the tab's own node, but the filter and the rank's header are hung on the
 * window's MainTab_Tab1, so the window's tabs must be built before CharaTabObj::build runs. That
 * function also ties the parts together: the window, the tab, the animal list and the header share
 * one SortItem. The row builders get the tab or the list as an argument, so that each row can
 * refer back to it.
 */
#include "management/fish_tab.h"

#include "engine/animation/animation_player.h"
#include "engine/input/button.h"
#include "management/layout/management_widgets.h"
#include "management/layout/window_metrics.h"
#include "management/management_window.h"
#include "management/rank_items.h"

namespace kelp {

using namespace window_metrics;
using ui::Font;

namespace {

// These are the distances between rows, not the heights of the cards. A rank's card is 114 high,
// which leaves 10 between two; an animal's card is 8 lower than its row.
constexpr float rankRowHeight = 124.0f;
constexpr float animalRowHeight = 108.0f;
constexpr float headerHeight = 120.0f;

// The tinted card with the medal, and its two faces.
Node& addRankCard(RankSummary& summary, std::string name) {
    // The name is a parameter because the list uses this card as its button and the header uses it
    // as a plain base.
    summary.BaseImage = ui::panel(summary.node(), std::move(name), "rank_base_f", {}, {rowWidth, 114});
    Node& card = summary.BaseImage->node();
    summary.RankMark = ui::picture(card, "RankMark", "", {-230, 0});
    // DefItem and NoItem are the two faces and share the card's area. The ribbon belongs to
    // DefItem and disappears with it.
    summary.DefItem = card.addChild("DefItem");
    summary.NoItem = ui::label(card, "NoItem", "No animals of this rank yet.\nGo fishing to find some!", {50, 0},
                               {420, 80}, Font(23))
                         .node();
    summary.CompItem = ui::maxRibbon(*summary.DefItem, "CompItem", {200, -2});
    summary.CompItem->setScale(0.95f);
    return card;
}

// The plate is 174 wide, so its right edge is at 87. The line ends at 79 and is 160 wide, which
// puts the coin's left end at -81, 6 inside the left edge.
Text& addIncomePlate(Node& face, Vec2 at) {
    Node& plate = ui::plate(face, "Income", at, {174, 38}, palette::cream).node();
    return ui::incomeLine(plate, "MoneyText", {79, 0}, 160, 22);
}

} // namespace

void RankListItem::build(Node& row, CharaTabObj& tab) {
    auto& item = row.add<RankListItem>();
    item.parentObj = tab;
    // The card itself is the button, so CharaListButton and BaseImage refer to the same node, and
    // a press anywhere on the row counts.
    item.CharaListButton = addRankCard(item, "CharaListButton");
    item.CharaListButton->add<Button>().pressedTint = Color::grey(0.9f);

    Node& face = *item.DefItem;
    item.Stars = ui::gradeStars(face, {-20, 25}, 28);
    item.MoneyText = addIncomePlate(face, {-73, -22});
    Node& count = ui::plate(face, "Count", {71, -22}, {102, 38}, palette::cream).node();
    item.CountText = ui::amountLine(count, "CountText", "manage_fish", {-44, 0}, 84, Font(20).right());

    // In the list this plate just displays the price of training. It lies where the ribbon lies,
    // so one of the two has to be hidden.
    item.GradeUpItem = ui::plate(face, "GradeUpItem", {200, 0}, {132, 82}, palette::cream).node();
    ui::label(*item.GradeUpItem, "Caption", "Training", {0, 20}, {116, 26}, Font(19, palette::slate));
    item.CostText = ui::amountLine(*item.GradeUpItem, "CostText", "icon_heart", {-57, -14}, 114, Font(22));
    item.Mark = ui::badge(*item.GradeUpItem, "Mark", {60, 32});
    // The arrow hangs on the card rather than on a face, so it stays whichever face is shown.
    ui::picture(*item.CharaListButton, "Arrow", "icon_right", {282, 0}, 0.6f);
}

ClassManageItem& ClassManageItem::build(Node& parent, Vec2 at) {
    auto& header = parent.addChild("ClassManageItem", at).add<ClassManageItem>();
    addRankCard(header, "Base");

    Node& face = *header.DefItem;
    header.Stars = ui::gradeStars(face, {-20, 25}, 28);
    ui::label(face, "Caption", "Rank", {-135, -22}, {50, 28}, Font(19).left());
    header.ClassText = ui::label(face, "ClassText", "", {-83, -21}, {52, 30}, Font(23).left());
    header.MoneyText = addIncomePlate(face, {35, -22});

    Node& button = ui::button(face, "GradeUpButton", "", {210, 0}, {152, 90});
    ui::label(button, "Label", "Train", {0, 21}, {120, 32}, Font(26));
    header.CostText = ui::amountLine(button, "CostText", "icon_heart", {-60, -13}, 120, Font(22));
    // One node serves both links: code that shows or hides GradeUpItem takes the button along,
    // unlike in the list, where GradeUpItem is no button.
    header.GradeUpItem = header.GradeUpButton = button;
    return header;
}

SortItem& SortItem::build(Node& parent, Vec2 at) {
    Node& root = parent.addChild("SortItem", at);
    auto& filter = root.add<SortItem>();
    filter.BackButton = ui::iconButton(root, "BackButton", "manage_back", "Ranks", {-222, 0}, {152, 62});
    filter.LeftButton = ui::iconButton(root, "LeftButton", "icon_left", "", {-2, 0}, {72, 62});
    filter.RankMark = ui::picture(root, "RankMark", "", {130, 1});
    filter.RightButton = ui::iconButton(root, "RightButton", "icon_right", "", {262, 0}, {72, 62});
    // An empty node that is hidden at once. It gives the link a target, with nothing to see or
    // press.
    filter.AlignmentButton = root.addChild("AlignmentButton");
    filter.AlignmentButton->hide();
    return filter;
}

void CharaManageItem::build(Node& row, CharaList& list) {
    auto& item = row.add<CharaManageItem>();
    item.charaList = list;
    item.levelPrefix = "Lv.";
    item.gainSuffix = "";

    ui::card(row, "Card", {}, {rowWidth, animalRowHeight - 8});
    Node& pool = ui::panel(row, "Pool", "manage_pool", {-218, 0}, {144, 84}).node();
    item.CharaImage = ui::picture(pool, "CharaImage", "");
    // Added after the picture, so the number stays readable over the animal.
    item.CountText = ui::label(pool, "CountText", "", {30, -29}, {72, 26}, Font::outlined(19).right());
    item.RankMark = ui::picture(row, "RankMark", "", {-121, 21}, 0.7f);
    item.CharaNameText = ui::label(row, "CharaNameText", "", {14, 22}, {214, 46}, Font(22).left());
    item.CharaNameText->style.smallestSize = 16;

    Node& level = ui::plate(row, "Level", {-94, -22}, {84, 32}, palette::blue).node();
    item.LevelText = ui::label(level, "LevelText", "", {}, {76, 28}, Font(20, palette::white));
    item.MoneyText = ui::incomeLine(row, "PerSText", {116, -22}, 154, 21);
    // This also fills the cell's links to the gain text, the price tag and the ribbon, so they
    // need no lines here.
    ui::addLevelUpButton(item, row, {209, -1}, {160, 82}, animalListHold);
    item.ssRoot = ui::levelUpEffect(pool, {});
}

CharaTabObj& CharaTabObj::build(Node& parent, UpGradeWindowMng& window) {
    Node& root = parent.addChild("FishTab");
    auto& tab = root.add<CharaTabObj>();

    tab.RankList = root.addChild("RankList");
    tab.RankCaption =
        ui::label(*tab.RankList, "Caption", "Tap a rank to level up its animals.", {0, bandY}, {560, 44}, Font(26))
            .node();
    tab.FishingHint = ui::fishingHint(*tab.RankList, "Higher ranks earn far more. Go fishing to find them!");
    // Capturing by reference is sound because it refers to the component in the tree, not to a
    // local variable; it holds as long as the tab exists.
    tab.rankScroll =
        addTabList(*tab.RankList, "Ranks", rankRowHeight, [&tab](Node& row) { RankListItem::build(row, tab); });

    auto& animals = root.addChild("CharaList").add<CharaList>();
    animals.FishingHint = ui::fishingHint(animals.node(), "Every rank has ten animals. The rest are out at sea!");
    // The last argument lowers the list's top to make room for the header. The header's strip
    // reaches down to bodyTop - 122 and the list starts at bodyTop - 124.
    animals.iScroll = addTabList(
        animals.node(), "Animals", animalRowHeight, [&animals](Node& row) { CharaManageItem::build(row, animals); },
        bodyTop - headerHeight - 4);
    tab.charaList = animals;

    Node& face = *window.MainTab_Tab1;
    // The face's origin is at the height bandTop, so subtracting bandTop turns a height in the
    // window into one on the face.
    SortItem& filter = SortItem::build(face, {0, bandY - bandTop});
    ClassManageItem& header = ClassManageItem::build(face, {0, bodyTop - bandTop - headerHeight / 2 - 2});
    filter.charaTabObj = window.charaTab = tab;
    // The filter is assigned from right to left into four links. A part left out here would not
    // follow the same filter as the others.
    window.sortItem = tab.sortItem = animals.sortItem = header.sortItem = filter;
    window.classManageItem = tab.classManageItem = header;

    // Over the filter and the header too, which lie in front of the tab.
    tab.TouchCover =
        ui::touchArea(root, "TouchCover", {0, (bandTop + bodyBottom) / 2}, {listWidth, bandTop - bodyBottom});
    // The tabs' bodies are created before the window's upper items, so by order of creation alone
    // the cover would lie beneath the filter and the header.
    tab.TouchCover->setSortingOrder(1);
    return tab;
}

} // namespace kelp
