/*
 * Builds the node trees of three animal lists and stores the widgets in the handles of their pops
 * and items. Two of them scroll: they share addListWindow and pass it a row builder that fills
 * each line with cells from addCell. The third has a fixed set of rows, made at once. Names and
 * pictures start empty here and are left for the items to fill.
 */
#include "fishing/animal_list_pop.h"
#include "fishing/detail_pop.h"
#include "fishing/fishing_scene.h"
#include "ui/lists.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

constexpr Vec2 cellSize{266, 204};
// The cell's 204 plus a gap of 8. The list is 712 high, so it shows three rows, 636 in all, and 76
// of the next.
constexpr float rowHeight = 212;
constexpr float footY = -76;

template <class Cell>
Cell& addCell(Node& row, std::size_t column) {
    // Column 0 goes left and any other goes right, so a row has room for two. The centres are 276
    // apart and the cells 266 wide, which leaves 10 between them.
    Node& tile = ui::card(row, "Cell", {column == 0 ? -138.0f : 138.0f, 0}, cellSize).node();
    auto& cell = tile.add<Cell>();
    ui::panel(tile, "Water", "ui_water", {0, 34}, {250, 120});
    cell.CharaImage = ui::picture(tile, "CharaImage", "", {0, 32});
    // The picture has no sprite yet, so its rectangle is set by hand.
    cell.CharaImage->node().setSize({150, 100});
    cell.RankMark = ui::picture(tile, "RankMark", "", {-98, 68}, 0.85f);
    cell.NameText = ui::label(tile, "NameText", "", {0, -45}, {244, 32}, Font(22));
    return cell;
}

Node& addTag(Node& cell, std::string text, float width, Color color) {
    // Measured from the right edge, which stays at 118 whatever the width: a tag of 96 is centred
    // at 70, one of 60 at 88.
    Node& tag = ui::plate(cell, "NewMark", {118 - width / 2, 73}, {width, 28}, color).node();
    ui::label(tag, "Label", std::move(text), {}, {width - 10, 24}, Font(17, palette::white));
    return tag;
}

// "Caption 12", with the caption ending at `x`.
Text& addCount(Node& parent, std::string caption, float x) {
    // The caption is right-aligned in a box of 90 that ends at `x`; the number is left-aligned
    // from x + 7. The pair thus stays together however long either text is.
    ui::label(parent, "Caption", std::move(caption), {x - 45, footY}, {90, 26}, Font(19, palette::slate).right());
    return ui::label(parent, "CountText", "", {x + 32, footY}, {50, 30}, Font(24, palette::pink).left());
}

// A window with a list in it, and two page buttons that stay hidden.
Scroll2& addListWindow(PopWindow& pop, std::string title, Handle<Node>& up, Handle<Node>& down, Template row) {
    Node& body = ui::addWindow(pop, std::move(title), {600, 800});
    ui::addCornerClose(pop);
    // Shares the list's centre but is 8 wider and 16 taller, which leaves a rim of 4 at the sides
    // and 8 above and below.
    ui::plate(body, "Well", {0, -16}, {568, 728}, palette::foam);
    // A fourth row peeps in, to show that the list scrolls.
    Scroll2& list = ui::list(body, "List", {0, -16}, {560, 712}, rowHeight, std::move(row));
    up = ui::iconButton(body, "UpButton", "icon_left", "", {-60, -400}, {84, 60});
    down = ui::iconButton(body, "DownButton", "icon_right", "", {60, -400}, {84, 60});
    up->hide();
    down->hide();
    return list;
}

} // namespace

FoundFishPop& FoundFishPop::build(Node& parent) {
    auto& pop = ui::addPop<FoundFishPop>(parent, "FoundFishPop");
    // Capturing `pop` by reference binds to the component and not to the local name, so the
    // builder stays valid after build returns, for as long as the pop lives.
    pop.iScroll = addListWindow(pop, "Who lives here?", pop.PageUpButton, pop.PageDownButton, [&pop](Node& row) {
        auto& line = row.add<FoundFishLineItem>();
        line.parentPop = pop;
        for (std::size_t column = 0; column < line.items.size(); ++column) {
            auto& cell = addCell<FoundFishItem>(row, column);
            Node& tile = cell.node();
            cell.Default = tile.addChild("Default");
            cell.Default_CountText = addCount(*cell.Default, "Owned", 18);
            // Lies on the same foot line as Default's count, so the two would overlap if both were
            // shown.
            cell.New = ui::label(tile, "New", "Not caught yet", {0, footY}, {240, 26}, Font(19, palette::slate)).node();
            cell.NewMark = addTag(tile, "Here now", 96, Color::hex(0x1FA56B));
            line.items[column] = cell;
        }
    });
    return pop;
}

DetailPop& DetailPop::build(Node& parent, FishingScene& fs) {
    auto& pop = ui::addPop<DetailPop>(parent, "DetailPop");
    // The builder also holds on to `fs`, so the scene must outlive the rows of this list.
    pop.iScroll = addListWindow(pop, "Your catch", pop.UpButton, pop.DownButton, [&pop, &fs](Node& row) {
        auto& line = row.add<DetailLineItem>();
        line.parentPop = pop;
        line.fs = fs;
        for (std::size_t column = 0; column < line.items.size(); ++column) {
            auto& cell = addCell<DetailItem>(row, column);
            Node& tile = cell.node();
            // Two figures share the foot here, so the count sits further left than in the other
            // list and leaves 50 to 122 for the best size.
            cell.CountText = addCount(tile, "Caught", -52);
            ui::label(tile, "SizeCaption", "Best", {22, footY}, {46, 26}, Font(19, palette::slate));
            cell.SizeText = ui::label(tile, "SizeText", "", {86, footY}, {72, 30}, Font(22).left());
            cell.NewMark = addTag(tile, "NEW", 60, palette::pink);
            line.items[column] = cell;
        }
    });
    return pop;
}

FishListPop& FishListPop::build(Node& parent) {
    constexpr int rows = 7;
    auto& pop = ui::addPop<FishListPop>(parent, "FishListPop");
    Node& body = ui::addWindow(pop, "Who lives here?", {580, 780});
    ui::addCornerClose(pop);
    for (int i = 0; i < rows; ++i) {
        // Rows are 92 high and 100 apart, from y 286 down to 286 - 600 = -314. Nothing scrolls
        // here, so another row would not fit in the window's 780.
        Node& row = ui::card(body, "Row", {0, 286 - 100 * static_cast<float>(i)}, {520, 92}, palette::foam).node();
        auto& item = row.add<LivingFishItem>();
        item.RankMark = ui::picture(row, "RankMark", "", {-218, 0});
        item.CharaImage = ui::picture(row, "FishImage", "", {-118, 0});
        item.CharaImage->node().setSize({110, 76});
        item.NameText = ui::label(row, "NameText", "", {96, 0}, {290, 40}, Font(24).left());
        // Kept in order from top to bottom, so index 0 is the top row.
        pop.fishItems.emplace_back(item);
    }
    return pop;
}

} // namespace kelp
