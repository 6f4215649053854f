/*
 * Builds the daily login popup as two separate pages. The first page has two frames, the week's
 * offer and the doubled result, and one prize panel that lies in front of both. The second page
 * previews the next prize. addPrize makes the panel for either page and returns its links by
 * value, while addDayCell makes one cell of the week. Amounts, pictures and day texts of the
 * prizes are created empty.
 */
#include "management/login_bonus.h"

#include "ui/pop_layout.h"

namespace kelp {

namespace {

constexpr Color paleGold = Color::hex(0xFFF1B8);

// Takes the frame's edges instead of a centre and a height. With 460 and -340 the centre is 60 and
// the height 800; the title sits on the upper edge.
void addFrame(Node& parent, std::string title, float top, float bottom) {
    ui::panel(parent, "Window", "ui_window", {0, (top + bottom) / 2}, {596, top - bottom});
    ui::picture(parent, "Bunting", "login_bunting", {0, top - 24});
    ui::titlePill(parent, std::move(title), {0, top});
}

// 540 x 244: the picture on the left, the words on the right. The page links `DayText`.
LogboPrize addPrize(Node& parent, std::string name, float y, std::string mark) {
    constexpr Vec2 size{540, 244};
    constexpr Vec2 picturePlace{-140, -4};
    LogboPrize prize;
    Node& water = ui::panel(parent, std::move(name), "ui_water", {0, y}, size).node();
    prize.root = water;
    // The gold ground comes before the rays and the item, so it lies behind them when it is shown.
    prize.Gold = ui::picture(water, "Gold", "login_gold").node();
    ui::keepSpinning(ui::picture(water, "Rays", "ui_rays", picturePlace, 0.76f).node(), 24);

    Node& zoom = water.addChild("Zoom", picturePlace);
    zoom.setScale(1.5f);
    prize.ItemImage = ui::picture(zoom, "ItemImage", "");
    ui::keepBobbing(zoom, {0, 8}, 2.2f);

    // The ribbon and the two texts have separate nodes, so either can be shown, hidden or moved
    // without the other.
    Node& words = water.addChild("Words", {118, 0});
    prize.Mark = ui::panel(words, "Mark", "celebration_ribbon", {}, {300, 96}).node();
    prize.Mark->setScale(0.8f);
    ui::label(*prize.Mark, "Label", std::move(mark), {0, 8}, {190, 48}, ui::Font::outlined(32));
    prize.Texts = words.addChild("Texts");
    prize.ItemText = ui::label(*prize.Texts, "ItemText", "", {0, -6}, {270, 44}, ui::Font::outlined(31));
    prize.CountText =
        ui::label(*prize.Texts, "CountText", "", {0, -64}, {270, 68}, ui::Font::outlined(52, palette::lemon));
    return prize;
}

// Four days in the first row; the seventh takes two places of the second.
LogboItem& addDayCell(Node& parent, int day) {
    const bool isLarge = day == LogBoPop::daysInCycle;
    // Day 5 starts the second row in column 0. Day 7 would be in column 2 and is shifted by half a
    // column, so its centre is at (2.5 - 1.5) * 138 = 138. It is 264 wide, two cells of 126 and
    // the gap of 12, and ends at 270 like day 4. The sums hold for a cycle of seven: an eighth day
    // as the large one would reach 408, far beyond the frame.
    const float column = static_cast<float>((day - 1) % 4) + (isLarge ? 0.5f : 0.0f);
    const Vec2 at{(column - 1.5f) * 138, day <= 4 ? 56.0f : -104.0f};
    const Vec2 size{isLarge ? 264.0f : 126.0f, 134};
    Node& cell = ui::card(parent, fmt::format("Day{}", day), at, size, isLarge ? paleGold : palette::foam).node();
    auto& item = cell.add<LogboItem>();
    if (isLarge)
        ui::picture(cell, "Treasure", "login_treasure");

    item.ItemImage = ui::picture(cell, "ItemImage", "");
    item.CountItem = ui::plate(cell, "CountItem", {0, -43}, {isLarge ? 92.0f : 68.0f, 30}, palette::white).node();
    item.CountText = ui::label(*item.CountItem, "CountText", "", {}, {60, 30}, ui::Font(isLarge ? 25 : 21));
    Node& tab =
        ui::plate(cell, "Tab", {isLarge ? -69.0f : 0.0f, 68}, {84, 26}, isLarge ? palette::pink : palette::blue).node();
    ui::label(tab, "Label", fmt::format("Day {}", day), {}, {76, 26}, ui::Font(17, palette::white));
    // Added last, so that the stamp lies over the picture, the count and the tab.
    item.GetMark = ui::picture(cell, "GetMark", "login_stamp", {0, -6}).node();
    return item;
}

// The prize and the close button are children of the page, not of a frame, so they serve the offer
// and the doubled result alike. Both frames have to be added before them, or they would cover
// them.
void addTodayPage(LogBoPop& pop) {
    Node& page = *pop.PopItems;
    Node& offer = page.addChild("DefaultItem");
    pop.DefaultItem = offer;
    addFrame(offer, "Login Bonus", 460, -340);
    // The cells are appended in the order of the days, so the cell for a day is at index day - 1.
    for (int day = 1; day <= LogBoPop::daysInCycle; ++day)
        pop.Items.emplace_back(addDayCell(offer, day));
    ui::label(offer, "Offer", "Watch a short video to get it twice!", {0, -205}, {540, 34},
              ui::Font(23, palette::slate));
    pop.ADButton = ui::videoButton(offer, "ADButton", "Double it!", {-116, -276}, {308, 74});

    pop.TwiceItem = page.addChild("TwiceItem");
    addFrame(*pop.TwiceItem, "Doubled!", 244, -184);

    pop.TodayItem = addPrize(page, "TodayItem", 0, "Received!");
    Node& prize = *pop.TodayItem.root;
    Node& tag = ui::plate(prize, "Tag", {-208, 94}, {104, 36}, palette::navy).node();
    // This page shows the day on a small tag on the prize, the preview in a wide line above it,
    // which is why addPrize leaves the link to its caller.
    pop.TodayItem.DayText = ui::label(tag, "DayText", "", {}, {92, 34}, ui::Font(23, palette::white));
    pop.TwiceMark = ui::picture(prize, "TwiceMark", "login_burst", {-62, -66}).node();
    ui::label(*pop.TwiceMark, "Label", "×2", {}, {64, 44}, ui::Font::outlined(32));
    ui::keepPulsing(*pop.TwiceMark, 1.1f, 0.9f);
    pop.CloseButton = ui::button(page, "CloseButton", "Close", {}, {214, 74}, ui::ButtonColor::Cream);
}

void addPreviewPage(LogBoPop& pop) {
    // This page hangs beside the first one under pop.Pop, so each can be shown without the other.
    Node& page = pop.Pop->addChild("PopItems2");
    pop.PopItems2 = page;
    addFrame(page, "See you tomorrow!", 270, -230);
    // The prize is 244 high and reaches from 146 down to -98, which leaves room for the day's line
    // above and the button below.
    pop.NextdayItem = addPrize(page, "NextdayItem", 24, "Next");
    pop.NextdayItem.DayText = ui::label(page, "DayText", "", {0, 182}, {500, 44}, ui::Font(30));
    pop.CloseButton2 = ui::button(page, "CloseButton2", "OK", {0, -162}, {240, 74});
}

} // namespace

LogBoPop& LogBoPop::build(Node& parent) {
    auto& pop = ui::addPop<LogBoPop>(parent, "LogBoPop");
    addTodayPage(pop);
    addPreviewPage(pop);
    return pop;
}

} // namespace kelp
