/*
 * Builds the goldfish, the game's screen and the scene that holds it. The screen's template puts
 * an InterAdMC on the root and fills its handles, first for the result and then for the pond. The
 * scene instantiates that template on the ad layer and passes the finished game to its
 * InterAdScene.
 */
#include "ads/fortune_game.h"

#include "frame/layout/scene_basics.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

// The pond and the result's card have this place and size, so that one hides the other.
constexpr Vec2 boardAt{0.0f, 122.0f};
constexpr Vec2 boardSize{600.0f, 640.0f};

void addResult(InterAdMC& game, Node& root) {
    // At 592 by 632 the card is 8 smaller than the pond both ways, so the pond reaches 4 past it
    // on each side and no rim shows.
    Node& card = ui::panel(root, "ResultObj", "ui_window", boardAt, boardSize - Vec2{8, 8}).node();
    Node& bowl = ui::picture(card, "Hachi", "fortune_bowl", {0, 56}).node();
    game.Hachi = bowl;
    game.GetFish2 = ui::picture(bowl, "GetFish2", "");
    // Added after the fish, so that the glass is drawn over it.
    ui::picture(bowl, "Glass", "fortune_bowl_glass");
    game.Stamp = ui::picture(card, "Stamp", "", {-204, 226});

    // The fortune's texts and pictures share one node and can be moved or hidden together, apart
    // from the bowl, the stamp and the share button.
    Node& texts = card.addChild("TextSet");
    game.TextSet = texts;
    game.LuckText = ui::label(texts, "LuckText", "", {74, 238}, {380, 64}, Font(48, palette::pink).left());
    ui::picture(texts, "Halo", "ui_circle", {-150, 44}, 3.2f).setColor(palette::foam);
    game.ResultImg1 = ui::picture(texts, "ResultImg1", "", {-150, 44}, 1.45f);
    game.ResultText = ui::label(texts, "ResultText", "", {0, -130}, {540, 108}, Font(27).wrapped());
    ui::plate(texts, "ItemWell", {-106, -244}, {332, 100}, palette::foam);
    game.ResultImg2 = ui::picture(texts, "ResultImg2", "", {-218, -244});
    ui::label(texts, "ItemCaption", "Lucky item", {-58, -224}, {212, 28}, Font(19, palette::slate).left());
    game.ItemText = ui::label(texts, "ItemText", "", {-58, -256}, {212, 38}, Font(25).left());
    game.ShareButton =
        ui::iconButton(card, "ShareButton", "icon_share", "Share", {174, -244}, {196, 78}, ui::ButtonColor::Yellow);
}

void addPond(InterAdMC& game, Node& root) {
    Node& pond = ui::touchArea(root, "PlayObj", boardAt, boardSize);
    game.PlayObj = pond;
    ui::picture(pond, "Tub", "fortune_pond");
    ui::label(pond, "Hint", "Tap a goldfish to scoop your fortune!", {0, -276}, {540, 44}, Font::outlined(27));
    game.FishField = pond.addChild("FishField", {0, 34});
    // The scoops and the caught fish come after FishField, so they are drawn over the fish that
    // still swim.
    game.Poi1 = ui::picture(pond, "Poi1", "fortune_scoop").node();
    game.Poi2 = ui::picture(pond, "Poi2", "fortune_scoop").node();
    game.GetFish = ui::picture(pond, "GetFish", "");
}

} // namespace

InterFish& InterFish::build(Node& parent) {
    auto& fish = parent.addChild("InterFish").add<InterFish>();
    // PosObj is a child of the node that SetBaseRotate() turns, so a position given to it is
    // tilted along with the ellipse.
    fish.PosObj = fish.node().addChild("PosObj");
    fish.Hontai = ui::picture(*fish.PosObj, "Hontai", "");
    return fish;
}

void InterAdMC::buildTemplate(Node& root) {
    auto& game = root.add<InterAdMC>();
    ui::cover(root, "Cover", palette::navy);
    ui::picture(root, "Stall", "fortune_stall");
    ui::titlePill(root, "Goldfish Fortunes", {0, 498}, 380);
    game.closeButton = ui::closeButton(root, {272, 500});

    const Vec2 adAt{0, -356};
    ui::card(root, "AdFrame", adAt, {324, 274}, palette::cream);
    // The frame is 324 by 274 and this area 300 by 250 at the same centre, which leaves a border
    // of 12 all round.
    game.AdDummy = ui::rectangle(root, "AdDummy", adAt, {300, 250}, palette::foam).node();
    ui::picture(*game.AdDummy, "Logo", "logo", {}, 0.45f);

    // The order matters: the pond has to be added after the result to cover it.
    addResult(game, root);
    addPond(game, root);
    game.interSharePop = ui::addSharePop<InterSharePop>(root, "InterSharePop");
}

void InterAdScene::buildScene(Node& scene) {
    const SceneBasics basics(scene);
    Node& screen = basics.adLayer.instantiate("InterAdMC", InterAdMC::buildTemplate);
    scene.addChild("InterAdScene").add<InterAdScene>().interAdMC = screen.get<InterAdMC>();
}

} // namespace kelp
