/*
 * Builds the window that reports the sales made while the player was away. It has two backgrounds,
 * NormalItems with the report and the offer and TwiceBase for the doubled sales, while the title,
 * the sales card and the close button belong to neither and serve both. Texts and the favourite's
 * picture start empty, to be filled through the pop's handles before it is shown.
 */
#include "floor/idle_pop.h"

#include "engine/render/masks.h"
#include "floor/coin_flight.h"
#include "floor/stage1.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

void addTimeGauge(HouchiPop& pop, Node& parent) {
    const Vec2 barSize{HouchiPop::gaugeWidth, 26};
    ui::picture(parent, "Clock", "icon_clock", {-238, 258}, 1.1f);
    // The track is 8 larger than the bar each way, which leaves a rim of 4 all round.
    Node& track = ui::plate(parent, "Gauge", {0, 258}, barSize + Vec2{8, 8}, palette::navy).node();
    Node& window = track.addChild("Window", {}, barSize);
    // The mask has the same shape as the bar. When the bar is slid aside to show a part-filled
    // gauge, its outer end is cut to the gauge's outline rather than sticking out.
    window.add<SpriteMask>(Sprite::named("idle_gauge"));
    pop.Guage_MovableItem = ui::picture(window, "Bar", "idle_gauge").node();
    pop.HouchiTimeText = ui::label(track, "Time", "", {}, {200, 30}, Font::outlined(20));
    ui::label(parent, "Limit", "Max", {238, 258}, {56, 30}, Font(18, palette::slate));
}

void addReport(HouchiPop& pop, Node& parent) {
    Node& visitors = ui::plate(parent, "Visitors", {-95.1f, 184}, {330, 76}, palette::foam).node();
    ui::picture(visitors, "Guest", "hito-3-a", {-130, 0}, 0.72f);
    ui::picture(visitors, "Guest", "hito-12-a", {-98, 0}, 0.72f);
    ui::label(visitors, "Caption", "Visitors", {-4, 0}, {120, 40}, Font(22, palette::slate).left());
    pop.KyakuNumText = ui::label(visitors, "Count", "", {100, 0}, {86, 50}, Font(36).right());

    Node& favourite = ui::showcase(parent, "Favourite", {171, 113}, {178, 218});
    ui::picture(favourite, "Crown", "idle_crown", {0, 74});
    pop.FavImg = ui::picture(favourite, "FavImg", "", {0, -2});
    ui::keepBobbing(pop.FavImg->node(), {0, 6}, 2.4f);
    ui::label(favourite, "Caption", "Most popular", {0, -82}, {164, 30}, Font::outlined(18));
}

void addNextStage(HouchiPop& pop, Node& parent) {
    Node& row = ui::plate(parent, "RelCostItem", {0, -46}, {520, 72}, palette::foam).node();
    ui::picture(row, "Rod", "icon_rod", {-220, 0});
    ui::label(row, "Caption", "Next fishing spot", {-70, 0}, {230, 40}, Font(22, palette::slate).left());
    ui::picture(row, "Coin", "icon_coin", {74, 0}, 0.7f);
    pop.CostText = ui::label(row, "CostText", "", {168, 0}, {144, 44}, Font(28).right());
    pop.RelCostItem = row;

    // A child of the row, so hiding RelCostItem hides the hint too. Its centre falls at y -46 - 82
    // = -128 in the window.
    Node& hint = ui::plate(row, "AbleItem", {-70, -82}, {380, 44}, palette::pink).node();
    ui::picture(hint, "Tail", "idle_hint_tail", {-40, -27});
    ui::label(hint, "Label", "Double it and you can unlock it!", {}, {356, 36}, Font(21, palette::white));
    ui::keepBobbing(hint, {0, 5}, 1.2f);
    pop.AbleItem = hint;
}

void addDoubledWindow(HouchiPop& pop, Node& body) {
    Node& base = body.addChild("TwiceBase");
    ui::panel(base, "Window", "ui_window", {0, 112}, {540, 554});
    Node& water = ui::showcase(base, "Showcase", {0, 110}, {484, 284});
    ui::picture(water, "Coins", "idle_coin_heap", {0, -94});
    // The height sets the pulse: 96 gives a period of 1.24, -40 gives 0.9 and -20 gives 0.95, so
    // the sparkles do not beat together.
    for (const Vec2 at : {Vec2{-204, 96}, {-196, -40}, {204, -20}})
        ui::keepPulsing(ui::picture(water, "Sparkle", "ui_sparkle", at).node(), 0.5f, 1.0f + at.y / 400);
    pop.TwiceBase = base;
}

} // namespace

HouchiPop& HouchiPop::build(Node& parent, stage1& st1) {
    auto& pop = ui::addPop<HouchiPop>(parent, "HouchiPop");
    pop.st1Obj = st1;
    // Hangs beside the pop rather than inside PopItems, and comes after it, so the coins fly over
    // the window and do not move with its contents.
    pop.CoinAnime = CoinGetAnime::build(parent, st1);

    // The body sits 68 low and the main window 68 high within it, so that window is centred on the
    // pop.
    Node& body = pop.PopItems->addChild("Body", {0, -68});
    Node& normal = body.addChild("NormalItems");
    ui::panel(normal, "Window", "ui_window", {0, 68}, {580, 702});
    addTimeGauge(pop, normal);
    addReport(pop, normal);
    // The hint about the next stage covers this line.
    pop.OfferLine = ui::label(normal, "Offer", "A short video doubles your sales.", HouchiPop::offerPlace, {340, 28},
                              Font(19, palette::slate))
                        .node();
    // Must follow the offer line, or the hint would be drawn beneath the words it has to cover.
    addNextStage(pop, normal);
    pop.AdButton = ui::videoButton(normal, "AdButton", "Double it!", {-108, -215.2f}, {304, 82});
    pop.NormalItems = normal;
    addDoubledWindow(pop, body);

    // What titlePill returns lies inside the pill, so its parent is taken: moving Title then moves
    // the pill and its words together.
    pop.Title = ui::titlePill(body, "Welcome back!", {}, 360).node().parent();
    pop.Mark = body.addChild("Mark");
    ui::picture(*pop.Mark, "Sleeper", "idle_sleeper", {-176, 0});
    ui::label(*pop.Mark, "Caption", "While you were away...", {58, -2}, {330, 44}, Font(27));

    // Built at the body's origin, like the title and the close button, so each needs a place set
    // for the current background. Coming after both backgrounds, it lies over either.
    Node& sales = ui::card(body, "Uriage", {}, {330, 130}, Color::hex(0xFFF6C9)).node();
    ui::label(sales, "Caption", "Sales", {0, 38}, {280, 32}, Font(22, palette::slate));
    pop.MMoneyMark = ui::picture(sales, "MMoneyMark", "icon_coin", {-118, -16}, 1.3f).node();
    pop.MMonyeText = ui::label(sales, "MMonyeText", "", {34, -16}, {224, 64}, Font(48));
    pop.Uriage = sales;

    // Comes after the sales card, so the burst overlaps the card's corner instead of being covered
    // by it.
    pop.TwiceMark = ui::picture(body, "TwiceMark", "idle_burst", {166, 202}).node();
    ui::label(*pop.TwiceMark, "Label", "×2", {0, 1}, {70, 50}, Font::outlined(38));
    ui::keepPulsing(*pop.TwiceMark, 1.1f, 1.0f);
    pop.CloseButton = ui::button(body, "CloseButton", "Collect", {}, {196, 82}, ui::ButtonColor::Cream);
    return pop;
}

} // namespace kelp
