/*
 * Builds the node trees of two tank pops, one for raising a tank's rank and one for a tank that is
 * still locked, and keeps handles to the parts whose content changes. Those labels start empty and
 * those pictures start without a sprite, so they have to be filled through the handles. For the
 * locked tank's animal and stage, showPictures does this; it needs the handles that build sets.
 */
#include "floor/tank_pops.h"

#include "data/pro.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

// Shared by the animal and stage tiles. showPictures derives its picture limit from it, so frames
// and pictures change size together.
constexpr Vec2 tile{144.0f, 116.0f};

} // namespace

TankRUPop& TankRUPop::build(Node& parent) {
    auto& pop = ui::addPop<TankRUPop>(parent, "TankRUPop");
    Node& body = ui::addWindow(pop, "Tank rank", {520, 560});
    ui::addCornerClose(pop);

    pop.NameText = ui::label(body, "NameText", "", {0, 200}, {440, 44}, ui::Font(32));
    ui::picture(body, "Coin", "icon_coin", {-76, 152}, 0.7f);
    pop.MoneyText = ui::label(body, "MoneyText", "", {50, 152}, {200, 36}, ui::Font(26).left());

    Node& ranks = ui::showcase(body, "Ranks", {0, 44}, {440, 140});
    ui::label(ranks, "Now", "Now", {-120, 42}, {120, 30}, ui::Font(22));
    ui::label(ranks, "Next", "Next", {120, 42}, {120, 30}, ui::Font(22));
    pop.CurRankText = ui::label(ranks, "CurRankText", "", {-120, -14}, {120, 80}, ui::Font::outlined(60));
    ui::picture(ranks, "Arrow", "icon_right", {0, -12});
    pop.NextRankText =
        ui::label(ranks, "NextRankText", "", {120, -14}, {120, 80}, ui::Font::outlined(60, palette::yellow));
    pop.NextAbiText = ui::label(body, "NextAbiText", "", {0, -56}, {440, 36}, ui::Font(24, palette::slate));

    Node& purse = ui::plate(body, "Purse", {0, -114}, {340, 50}, palette::foam).node();
    ui::label(purse, "Caption", "You have", {-90, 0}, {120, 30}, ui::Font(22, palette::slate).left());
    ui::picture(purse, "Heart", "icon_heart", {0, 0}, 0.7f);
    pop.CurSMoneyText = ui::label(purse, "CurSMoneyText", "", {88, 0}, {124, 32}, ui::Font(24).right());

    // The cost has no label of its own: CostSMoneyText is the button's caption, so setting it
    // replaces the "0".
    Node& button = ui::iconButton(body, "RankUpButton", "icon_heart", "0", {0, -202}, {260, 74}, ui::ButtonColor::Grey);
    pop.RankUpButton = button;
    pop.CostSMoneyText = ui::captionOf(button);
    return pop;
}

TankUnreleasedPop& TankUnreleasedPop::build(Node& parent) {
    Node& root = parent.addChild("TankUnreleasedPop");
    root.hide();
    auto& pop = root.add<TankUnreleasedPop>();
    // The root is its own Pop handle and is hidden before the component is added.
    pop.Pop = root;
    pop.ClearArea = ui::touchArea(root, "ClearArea");

    // A speech bubble above the tank, narrow enough for either column.
    Node& body = root.addChild("PopItems", {0, 232});
    pop.PopItems = body;
    ui::panel(body, "Window", "ui_window", {}, {350, 270});
    // Half the window's height of 270, which centres the tail on the lower edge. A change of the
    // height has to move it too.
    ui::picture(body, "Tail", "tank_hint_tail", {0, -135});
    ui::label(body, "Hint", "Catch this to open the tank!", {0, 100}, {310, 32}, ui::Font(22));

    Node& animal = ui::showcase(body, "Animal", {-80, 14}, tile);
    pop.CharaImage = ui::picture(animal, "CharaImage", "");

    Node& stage = body.addChild("FSItem", {80, 14});
    pop.DefFrame = ui::plate(stage, "DefFrame", {}, tile, palette::foam).node();
    pop.FSImage = ui::picture(stage, "FSImage", "");
    // A veil over the stage picture, which still shows through at 45 percent. The lock is its
    // child, so hiding UnrelFrame removes both.
    pop.UnrelFrame = ui::plate(stage, "UnrelFrame", {}, tile, palette::navy.withAlpha(0.45f)).node();
    ui::picture(*pop.UnrelFrame, "Lock", "icon_lock");

    Node& name = ui::plate(body, "StageNameItem", {0, -82}, {304, 48}, palette::foam).node();
    pop.StageNameItem = name;
    ui::picture(name, "Rod", "icon_rod", {-122, 0}, 0.7f);
    pop.StageNameText = ui::label(name, "StageNameText", "", {18, 0}, {236, 34}, ui::Font(22));

    // It takes the same place and size as StageNameItem, so one of the two has to be hidden while
    // the other is shown. Neither is hidden here.
    Node& cost = ui::plate(body, "RelCostItem", {0, -82}, {304, 48}, palette::foam).node();
    pop.RelCostItem = cost;
    ui::label(cost, "Caption", "Unlock for", {-76, 0}, {124, 30}, ui::Font(20, palette::slate).left());
    ui::picture(cost, "Coin", "icon_coin", {10, 0}, 0.6f);
    pop.RelCostText = ui::label(cost, "RelCostText", "", {86, 0}, {108, 32}, ui::Font(22).left());
    return pop;
}

// The first sprite name stands for the animal, so its list of names must not be empty.
void TankUnreleasedPop::showPictures(int animal, int stage) {
    // Leaves 6 units free on each side: a tile of 144 by 116 gives pictures at most 132 by 104.
    constexpr Vec2 inside = tile - Vec2{12.0f, 12.0f};
    ui::fitPicture(*CharaImage, Sprite::named(Pro::Instance().GetFishSpriteNames(animal).at(0)), inside);
    ui::fitPicture(*FSImage, Sprite::named("ステージイラスト_" + Pro::GetFStageImgName(stage)), inside);
}

} // namespace kelp
