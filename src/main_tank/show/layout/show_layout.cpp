/*
 * Builds the node trees of the show around the main tank: the curtain, the sign, the HUD, the
 * animated scenes and the two kinds of bubbles. ShowController::build() calls most of the others
 * and hands their results to the controller, the floor and the tank. Each build function fills the
 * handles of its component, which the component's own code then uses to play, move or hide the
 * parts.
 */
#include "main_tank/show/show_controller.h"

#include "engine/animation/animation_player.h"
#include "engine/render/masks.h"
#include "floor/hud.h"
#include "floor/stage1.h"
#include "main_tank/big_tank.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/gauge.h"
#include "main_tank/show/hearts.h"
#include "main_tank/show/item_bubble.h"
#include "main_tank/show/performance.h"
#include "main_tank/show/recovery_pop.h"
#include "main_tank/show/result_pop.h"
#include "main_tank/show/tutorial_pop.h"
#include "ui/animated_widgets.h"

namespace kelp {

namespace {

using ui::Font;

// In the tank's units: the middle of what the show leaves in view, which is the origin of its animations.
constexpr Vec2 stageCentre{0.0f, 460.0f};
// From here the fountain of hearts rises out of the sand.
constexpr Vec2 heartsOrigin{0.0f, 230.0f};

} // namespace

ShowController& ShowController::build(stage1& st1, Node& pops) {
    BigTankManager& tank = *st1.btm;
    auto& show = tank.node().addChild("ShowController").add<ShowController>();
    show.st1Obj = st1;
    show.btm = tank;
    show.uiMng = st1.uiMng;
    // Has to come before the next line, which takes the heart controller out of it.
    tank.showAnimeController = ShowAnimeController::build(*tank.ShowAnime);
    show.bubbleController = tank.showAnimeController->bubbleCtrl;
    show.curtainAnime = CurtainAnime::build(tank);
    // The sign is given the curtain, so the curtain is built first. The floor and the controller
    // share this one sign.
    st1.showItem = show.showItem = ShowItem::build(tank.node(), *show.curtainAnime);
    show.showUI = ShowUI::build(*st1.uiMng->ShowOnObj);
    show.showADPop = ShowADPop::build(pops);
    show.tutorialPop = ShowTutorialPop::build(pops);
    show.resultPop = ShowResultPop::build(pops);
    // The floor gets a handle to the same pop, not one of its own.
    st1.showResultPop = *show.resultPop;
    return show;
}

CurtainAnime& CurtainAnime::build(BigTankManager& tank) {
    Node& root = tank.Inside->addChild("CurtainAnime");
    root.setSorting(layer::BigTankFront, 40);
    auto& curtain = root.add<CurtainAnime>();
    curtain.bigTankManager = tank;
    curtain.OpenAnime = ui::stoppedAnimation(root, "OpenAnime", "show_curtain:open");
    curtain.CloseAnime = ui::stoppedAnimation(root, "CloseAnime", "show_curtain:close");
    // Neither animation may be seen before the curtain is used.
    for (Node* animation : root.children())
        animation->hide();
    return curtain;
}

ShowItem& ShowItem::build(Node& tank, CurtainAnime& curtain) {
    // On the floor, in front of the tank's visitors, where it hides nothing that is in the water.
    Node& root = tank.addChild("ShowItem", {0, -30});
    root.setSorting(layer::CharacterLayer1);
    auto& sign = root.add<ShowItem>();
    sign.curtainAnime = curtain;
    // The curtain and the sign's component both refer to this node, so a change to its visibility
    // by one is seen by the other.
    curtain.ShowSign = sign.ShowSign = root.addChild("ShowSign");
    ui::picture(*sign.ShowSign, "Stand", "show_sign_stand");
    // The board hangs under the touch area, so its two faces belong to one button.
    Node& board = ui::touchArea(*sign.ShowSign, "ShowButton", {}, {170, 110});
    sign.ShowButton = board;
    sign.ShowSignBase = board.addChild("ShowSignBase");

    Node& waiting = ui::picture(*sign.ShowSignBase, "Sign_Wait", "show_sign_wait").node();
    ui::label(waiting, "Caption", "Next show", {0, 15}, {110, 26}, Font(18, palette::sky));
    sign.Sign_CoolTimeText = ui::label(waiting, "CoolTime", "", {0, -11}, {110, 36}, Font(29, palette::white));
    sign.Sign_Wait = waiting;

    // Lies in the same place as Sign_Wait. The sign starts out waiting, so this face is hidden
    // below once it is complete.
    Node& available = sign.ShowSignBase->addChild("Sign_Avail");
    ui::stoppedAnimation(available, "Lights", "show_sign:blink").play();
    ui::label(available, "Caption", "Start the", {0, 17}, {110, 24}, Font(17, palette::white));
    ui::label(available, "Title", "SHOW!", {0, -9}, {122, 42}, Font::outlined(30, palette::lemon));
    ui::keepPulsing(available, 1.05f, 1.2f);
    available.hide();
    sign.Sign_Avail = available;
    return sign;
}

ShowUI& ShowUI::build(Node& parent) {
    Node& root = parent.addChild("ShowUI");
    auto& hud = root.add<ShowUI>();

    Node& score = ui::plate(root, "Score", {-225, 511}, {174, 78}, palette::deepBlue).node();
    ui::picture(score, "Heart", "show_heart", {-56, 0}, 0.46f);
    ui::label(score, "Caption", "points", {26, -22}, {104, 26}, Font(17, palette::mist).right());
    hud.PointText = ui::label(score, "PointText", "0", {24, 12}, {108, 42}, Font(32, palette::white).right());

    Node& track = ui::picture(root, "Gauge", "show_gauge_track", {16, 443}).node();
    // The mask begins at the left end of the track, x = -136.5, with no width. Its pivot is on its
    // left edge, so a growing width uncovers the bars to the right only.
    Node& mask = track.addChild("MaskRect", {-w3 / 2, 0}, {0, 40});
    mask.setPivot({0.0f, 0.5f});
    mask.add<Clip>();
    hud.MaskRect = mask;
    // The bars are children of the mask, which clips them. The offset of w3 / 2 undoes the mask's
    // own, so they lie in the middle of the track and stay there while the mask widens.
    const auto addBar = [&](const char* name, std::string_view sprite) -> Node& {
        return ui::picture(mask, name, sprite, {w3 / 2, 0}).node();
    };
    hud.Guage_B = addBar("Guage_B", "show_gauge_blue");
    hud.Guage_Y = addBar("Guage_Y", "show_gauge_yellow");
    hud.Guage_R = addBar("Guage_R", "show_gauge_red");
    hud.Guage_RB = addBar("Guage_RB", "show_gauge_rainbow");
    // Hangs under the rainbow bar, so the glow is hidden along with it.
    hud.Guage_RB_Effe = ui::picture(*hud.Guage_RB, "Guage_RB_Effe", "show_gauge_glow").node();
    // A star marks the end of each segment. Measured from the middle of the track they stand at
    // -15.2, 51.5 and 136.5, and the last one is larger.
    for (const float limit : {w1, w2, w3})
        ui::picture(track, "Star", "icon_star", {limit - w3 / 2, 0}, limit == w3 ? 1.1f : 0.62f);
    return hud;
}

// The whale, the lights and the three scenes share the stage, while the treasure bubble and the
// hearts hang directly under the layer, so their positions do not count from the stage's centre.
ShowAnimeController& ShowAnimeController::build(Node& layer) {
    auto& show = layer.add<ShowAnimeController>();
    Node& stage = layer.addChild("Stage", stageCentre);
    show.ssRootKujira = ui::stoppedAnimation(stage, "Whale", "show_whale:pass");
    show.ssRootBGs = {ui::stoppedAnimation(stage, "Spotlights", "show_spotlights:sweep"),
                      ui::stoppedAnimation(stage, "Garlands", "show_garlands:twinkle")};

    std::size_t index = 0;
    // The order must match SceneIndex in performance.cpp, which picks scenes by number. The names
    // also form the animation names: "parade" gives show_parade:play and show_parade_effects:play.
    for (const char* name : {"parade", "carousel", "finale"}) {
        Node& root = stage.addChild(name);
        root.hide();
        // Only the parade has this extra player for its small and medium fish. It hangs under the
        // scene's root, so it is hidden and mirrored with the parade.
        if (index == 0)
            show.ssRootAnime1_Sub1 = ui::stoppedAnimation(root, "Cast", "show_parade_cast:play");
        show.ssRootAnimes[index++] = {root, ui::stoppedAnimation(root, "Lead", fmt::format("show_{}:play", name)),
                                      ui::stoppedAnimation(root, "Effects", fmt::format("show_{}_effects:play", name))};
    }

    show.Bubble = ShowItemBubble::build(layer);
    // Heart paths count from this origin: the fountain's start at y = -160 lies at 70 in the
    // layer.
    show.bubbleCtrl = layer.addChild("Hearts", heartsOrigin).add<ShowBubbleController>();
    return show;
}

// Two nodes share the movement: the root drifts and BubbleSub bobs inside it, so neither tween
// overwrites the other's position. The item, the skin and the touch area sit in BubbleSub and
// follow both.
ShowItemBubble& ShowItemBubble::build(Node& parent) {
    auto& bubble = parent.addChild("Bubble").add<ShowItemBubble>();
    Node& body = bubble.node().addChild("BubbleSub");
    bubble.BubbleSub = body;
    bubble.Item = ui::picture(body, "Item", "show_pearl_shell").node();
    bubble.ssRootAnime1_Bubble = ui::stoppedAnimation(body, "Skin", "show_item_bubble:burst");
    bubble.BubbleTouchArea = ui::touchArea(body, "BubbleTouchArea", {}, {80, 80});
    return bubble;
}

ShowBubble& ShowBubble::build(Node& parent) {
    Node& root = parent.addChild("Heart");
    // Stays hidden until launch() shows it at the start of its path.
    root.hide();
    auto& heart = root.add<ShowBubble>();
    // The root carries the path and the mirroring, this node the size. Both can be tweened at
    // once, and stopping one leaves the other running.
    Node& body = root.addChild("BubbleParent");
    heart.BubbleParent = body;
    heart.BaseObj = ui::stoppedAnimation(body, "BaseObj", "show_heart:normal");
    heart.EffectObj = ui::stoppedAnimation(body, "EffectObj", "show_heart_pop:normal");
    // Scales with the heart: 124 units become 62 at a scale of 0.5 and 148.8 for a rainbow heart
    // at 1.2.
    heart.TouchArea = ui::touchArea(body, "TouchArea", {}, {124, 124});
    return heart;
}

} // namespace kelp
