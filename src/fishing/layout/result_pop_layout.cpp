/*
 * Assembles the result screen as it stands before its entrance: the sea with the buttons waits
 * below, the sign hangs above, and the window on the catch is already in place. ResultPop keeps
 * the handles it animates, while the ad's slot and the share pop are handed to FishingScene.
 */
#include "fishing/result_pop.h"

#include "engine/render/masks.h"
#include "fishing/detail_pop.h"
#include "fishing/fishing_scene.h"
#include "fishing/share_pops.h"
#include "presentation/follow_pop.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::ButtonColor;
using ui::Font;

constexpr float sceneryWidth = 840;

// Sets five copies side by side, from -1680 to 1680, to fill wide windows. The step is
// sceneryWidth, so sprites used here should be 840 wide to join without gaps.
void addAcross(Node& parent, std::string_view sprite, float y) {
    for (int copy = -2; copy <= 2; ++copy)
        ui::picture(parent, "Scenery", sprite, {sceneryWidth * static_cast<float>(copy), y});
}

// It waits below the screen, and its origin comes to rest at y -200.
void addSea(ResultPop& pop, FishingScene& fs) {
    Node& sea = pop.PopItems->addChild("Nami", {0, -1200});
    pop.Nami = sea;
    addAcross(sea, "result_sea", -120);

    // The frame sets the ad off from the sea. While there is no ad, it holds a picture of the bucket.
    constexpr Vec2 adSize{360, 300};
    // The card is 24 larger than the ad each way, which leaves a rim of 12 on every side.
    Node& frame = ui::card(sea, "Frame", {0, 102}, adSize + Vec2{24, 24}).node();
    ui::showcase(frame, "Water", {}, adSize);
    ui::keepBobbing(ui::picture(frame, "Bucket", "result_bucket", {0, -6}).node(), {0, 8}, 3.0f);
    // The slot comes after the bucket in the frame, so an ad placed in it covers the bucket.
    fs.resultPopAD = frame.addChild("resultPopAD", {}, adSize);

    constexpr Vec2 small{240, 66};
    constexpr Vec2 large{290, 92};
    // Both rows leave a gap of 16: the small buttons are 240 wide at 128 from the middle, the
    // large ones 290 wide at 153.
    pop.LineButton = ui::iconButton(sea, "LineButton", "icon_heart", "Follow us", {-128, -104}, small);
    pop.ShareButton = ui::iconButton(sea, "ShareButton", "icon_share", "Share", {128, -104}, small);
    pop.RetryButton = ui::iconButton(sea, "RetryButton", "icon_rod", "Fish again", {-153, -210}, large);
    pop.EndButton = ui::button(sea, "EndButton", "To the aquarium", {153, -210}, large);
}

void addWindowOnTheCatch(ResultPop& pop) {
    constexpr Vec2 glass{590, 210};
    Node& display = pop.PopItems->addChild("Display", {0, 228});
    pop.Display = display;
    ui::panel(display, "Frame", "ui_window", {}, glass + Vec2{28, 28});
    Node& water = ui::showcase(display, "Water", {}, glass);
    // The clip cuts whatever is put into GetItems at the edges of the glass.
    water.add<Clip>();
    pop.GetItems = water.addChild("GetItems");
}

// The sign and the button under it are let down on ropes from above the screen.
void addSign(ResultPop& pop) {
    // The button and the sign are siblings, 124 apart, and the ropes belong to the button. Both
    // must travel the same distance, or the ropes no longer meet the sign.
    pop.DetailsButton = ui::button(*pop.PopItems, "DetailsButton", "Details", {0, 820}, {200, 62}, ButtonColor::Teal);
    ui::picture(*pop.DetailsButton, "Ropes", "result_ropes", {0, 50});
    Node& title = ui::picture(*pop.PopItems, "Title", "result_sign", {0, 944}).node();
    pop.Title = title;
    ui::label(title, "Label", "Today's catch", {-62, -24}, {270, 56}, Font::outlined(38));
    pop.Title_HitCountText = ui::label(title, "HitCountText", "", {140, -24}, {96, 62}, Font(50, palette::pink));
}

} // namespace

ResultPop& ResultPop::build(Node& parent, FishingScene& fs) {
    auto& pop = ui::addPop<ResultPop>(parent, "ResultPop", Color::hex(0x8FDDF7));
    pop.fs = fs;
    pop.stageController = fs.stageController;
    addAcross(*pop.BG, "result_sky", 400);
    addSea(pop, fs);
    addWindowOnTheCatch(pop);
    addSign(pop);

    // These pops go next to the result pop, not inside it, so they lie over it and do not move
    // with its items.
    pop.detailPop = DetailPop::build(parent, fs);
    pop.linePop = LinePop::build(parent);
    fs.resultSharePop = ui::addSharePop<ResultSharePop>(parent, "ResultSharePop", {372, 336});
    return pop;
}

} // namespace kelp
