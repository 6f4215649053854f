/*
 * Lays out the fishing level display and the pop that announces a new level. The display has two
 * looks, a card for stage selection and a hazy one for play; addDisplay puts the same buoy, texts
 * and gauge on each and returns their handles as one Display. Building the display also builds its
 * pop, on a layer of its own.
 */
#include "fishing/level_item.h"
#include "fishing/level_up_pop.h"
#include "frame/guage_controller.h"
#include "ui/confetti.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

constexpr Vec2 displaySize{300, 64};

// Whatever backs the display is in `item` already.
FishingLevelItem::Display addDisplay(Node& item) {
    Node& buoy = ui::picture(item, "Buoy", "level_buoy", {-116, 0}).node();
    ui::label(item, "Text1", "Level", {-50, 14}, {56, 24}, Font(18).left());
    ui::label(item, "NextText", "up in", {-2, 14}, {52, 24}, Font(18).left());
    // The controller sits on the bar's own node and is told which image to drive.
    Image& bar = ui::gauge(item, "Gauge", {30, -12}, {216, 20}, palette::yellow);
    auto& gauge = bar.node().add<GuageController>();
    gauge.GuageImage = bar;
    return {.Item = item,
            .LevelText = ui::label(buoy, "LevelText", "", {}, {36, 34}, Font(27)),
            .NextExpText = ui::label(item, "NextExpText", "", {91, 14}, {94, 24}, Font(18).right()),
            .GC = gauge};
}

} // namespace

FishingLevelItem& FishingLevelItem::build(Node& parent, Node& popLayer) {
    Node& root = parent.addChild("FishingLevelItem", {-38, 514});
    auto& item = root.add<FishingLevelItem>();
    item.StageSelectItem = addDisplay(ui::card(root, "StageSelectItem", {}, displaySize, palette::cream).node());

    Node& play = root.addChild("PlayItem");
    // The haze and the deep blue plate go in before addDisplay, so that they lie behind the texts.
    ui::plate(play, "Haze", {}, displaySize, palette::white.withAlpha(0.55f));
    item.SubBase = ui::plate(play, "SubBase", {}, displaySize, palette::deepBlue).node();
    item.PlayItem = addDisplay(play);
    // Display has no handles for these two labels, so they are found by name. The names must match
    // those given in addDisplay.
    item.PI_Text1 = play.at("Text1").get<Text>();
    item.PI_NextText = play.at("NextText").get<Text>();
    play.hide();

    item.levelUpPop = LevelUpPop::build(popLayer);
    return item;
}

LevelUpPop& LevelUpPop::build(Node& parent) {
    auto& pop = ui::addPop<LevelUpPop>(parent, "LevelUpPop", palette::navy.withAlpha(0.85f));
    Node& body = *pop.PopItems;
    pop.Light = body.addChild("Light", {0, 45});
    // The rays turn on their own node inside Light, so the spin does not disturb whatever is done
    // to Light itself.
    Image& rays = ui::picture(*pop.Light, "Rays", "ui_rays", {}, 2.7f);
    rays.setColor(palette::teal);
    ui::keepSpinning(rays.node(), 24);

    pop.confetti = Confetti::build(body, {0, 100});
    pop.Base = ui::picture(body, "Base", "level_medal", {0, 45}).node();
    pop.Title = ui::titleRibbon(body, "Level up!", {0, 232});
    // All digits start without a sprite at the same spot on the medal; spreading them out depends
    // on how many the level needs.
    for (Handle<Image>& digit : pop.Levels)
        digit = ui::picture(body, "Digit", "", {0, 45.5f});

    Node& caption = ui::panel(body, "Terop", "ui_title", {}, {330, 72}).node();
    ui::label(caption, "Label", "Fishing Level", {0, ui::buttonFaceY}, {280, 50}, Font::outlined(34));
    pop.Terop = caption;
    pop.Terop2 = body.addChild("Terop2");
    ui::label(*pop.Terop2, "Label", "Animals are easier to catch!", {0, -34}, {560, 44}, Font::outlined(30));
    pop.TapMark = ui::label(body, "TapMark", "Tap to continue", {0, -290}, {400, 40}, Font(26, palette::sky)).node();
    // The touch area hangs from Pop and not from PopItems, so moving or scaling the body leaves it
    // alone.
    pop.TapArea = ui::touchArea(*pop.Pop, "TapArea");
    return pop;
}

} // namespace kelp
