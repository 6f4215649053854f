/*
 * Builds the fishing scene's node tree and stores handles to the nodes in FishingScene as it goes.
 * The stage selection view and the play view share one UI layer and one top bar, and the play view
 * starts hidden, so selection shows first. buildFishingScene sets the order of the steps. It
 * matters because later helpers dereference handles which earlier ones filled, and because
 * children added later lie over their earlier siblings.
 */
#include "fishing/layout/fishing_scene_layout.h"

#include "engine/input/button.h"
#include "fishing/animal_list_pop.h"
#include "fishing/field_effects.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_scene.h"
#include "fishing/found_object_pop.h"
#include "fishing/layout/rods_layout.h"
#include "fishing/level_item.h"
#include "fishing/new_catch_pop.h"
#include "fishing/release_pop.h"
#include "fishing/result_pop.h"
#include "fishing/stage_card.h"
#include "fishing/tutorial_pop.h"
#include "floor/bus_pop.h"
#include "floor/money_display.h"
#include "frame/debug_build.h"
#include "frame/layout/scene_basics.h"
#include "frame/stage_controller.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

using ui::ButtonColor;
using ui::Font;

// A group in stage units that follows the top (1) or the bottom (0) of a tall window.
Node& addEdgeGroup(Node& canvas, std::string name, float edge) {
    Node& group = canvas.addChild(std::move(name));
    // The 0.5 keeps the group centred across the window; the vertical part alone decides which
    // edge it follows.
    group.setAnchor({0.5f, edge});
    return group;
}

// The bar belongs to both views, which is why it has a group of its own instead of being part of
// either. The level display is hung from UpperUI as well, so this must run before
// FishingLevelItem::build.
void addTopBar(FishingScene& fs, Node& canvas) {
    Node& bar = addEdgeGroup(canvas, "UpperUI", 1.0f);
    fs.UpperUI = bar;

    constexpr Vec2 backSize{112.0f, 68.0f};
    fs.BackButton = ui::button(bar, "BackButton", "Back", {-254.0f, 514.0f}, backSize, ButtonColor::Cream);
    // The finish look is a child of the back button with the same size, so showing it covers the
    // word "Back" and one button serves both meanings.
    Node& finish = ui::panel(*fs.BackButton, "EndImage", "ui_button_coral", {}, backSize).node();
    ui::label(finish, "Label", "Finish", {0.0f, ui::buttonFaceY}, {90.0f, 50.0f}, Font::outlined(24));
    finish.hide();
    fs.BackButton_EndImage = finish;

    // The coin is centred at -62 and the text box runs from -38 to 82. Right alignment makes
    // longer amounts grow towards the coin and leaves the last digit where it is.
    Node& money = ui::card(bar, "MoneyDisplay", {216.0f, 514.0f}, {188.0f, 64.0f}, palette::cream).node();
    ui::picture(money, "Coin", "icon_coin", {-62.0f, 0.0f});
    money.add<MoneyDisplay>().MoneyText =
        ui::label(money, "MoneyText", "", {22.0f, 0.0f}, {120.0f, 44.0f}, Font(26).right());
    fs.MoneyDisplay = money;

    // Taking the money display's own position puts the rod counters exactly over it. The two are
    // alternatives for one place, so the counters start hidden.
    fs.RodCounters = bar.addChild("RodCounters", money.position());
    fs.RodCounters->hide();
}

void addBusButton(FishingScene& fs, Node& parent) {
    constexpr Vec2 size{124.0f, 112.0f};
    Node& bus = ui::button(parent, "BusButton", "", {246.0f, -436.0f}, size, ButtonColor::Cream);
    ui::fitPicture(ui::picture(bus, "Icon", "", {0.0f, 18.0f}), Sprite::named("hud_bus"), {90.0f, 56.0f}, 1.4f);
    ui::label(bus, "Label", "Tour Bus", {0.0f, -26.0f}, {104.0f, 26.0f}, Font(19));
    fs.BusButton = bus;
    fs.BusAMark = ui::badge(bus, "BusAMark", {52.0f, 48.0f});

    // It stops the touches that would reach the button.
    Node& away = ui::touchArea(bus, "Bus_WaitItem", {}, size);
    // The shade covers the whole button, and the navy plate sits at y -26 with the caption's width
    // of 104. The waiting time therefore replaces "Tour Bus" while the icon can still be seen
    // through the shade.
    ui::plate(away, "Shade", {}, size, palette::navy.withAlpha(0.45f));
    ui::plate(away, "Plate", {0.0f, -26.0f}, {104.0f, 32.0f}, palette::navy);
    fs.BusTimeText = ui::label(away, "Time", "", {0.0f, -26.0f}, {92.0f, 28.0f}, Font(22, palette::white));
    fs.Bus_WaitItem = away;
}

// The quay hangs from the scene itself, on the background layer, while the cards and the pager go
// on the canvas. Hiding Select thus leaves the cards as they are: StageItems and LowerUI_Select
// have to be switched separately.
void addSelectionView(FishingScene& fs, Node& scene, Node& canvas) {
    Node& select = scene.addChild("Select");
    select.setSorting(layer::Background);
    // Five copies stand at -1680, -840, 0, 840 and 1680, so the quay runs on at both sides of a
    // wide window.
    for (int copy = -2; copy <= 2; ++copy)
        ui::picture(select, "Quay", "fishing_quay", {840.0f * static_cast<float>(copy), 0.0f});
    fs.Select = select;

    Node& cards = canvas.addChild("StageItems");
    fs.StageItems = cards;
    for (int index = 0; index < FishingScene::STAGE_NUM_PER_PAGE; ++index) {
        // Even indexes go left and odd ones right; the first two form the upper row. Index 3 lands
        // at (152, -82). The grid has four places: an index of 4 would fall on the card of index
        // 2, so a larger page needs a new formula.
        auto& card = FStageItem::build(cards, {index % 2 == 0 ? -152.0f : 152.0f, index < 2 ? 284.0f : -82.0f});
        card.node().setName(fmt::format("StageItem{}", index + 1));
        card.parentScene = fs;
        // This list and TestButtons are filled in the same loop, so an index means the same card
        // in both. The node names count from one: "StageItem1" is entry 0.
        fs.StageItemList.emplace_back(card);

        // The test buttons repeat the two by two order of the cards in small. The lower cards are
        // 350 high around -82 and end at -257; the first button row reaches up to -268 and so
        // stays clear of them.
        const Vec2 at{-270.0f + 62.0f * static_cast<float>(index % 2), index < 2 ? -290.0f : -335.0f};
        Node& button =
            ui::button(cards, "TestButton", fmt::format("T{}", index + 1), at, {60.0f, 44.0f}, ButtonColor::Grey);
        // The buttons are made in release builds too and just kept hidden, so TestButtons has its
        // full length in every build.
        button.setShown(isDebugBuild);
        fs.TestButtons.emplace_back(button);
    }

    Node& lower = canvas.addChild("LowerUI_Select");
    fs.LowerUI_Select = lower;
    // The arrows and the page plate share this height. The plate reaches 66 from the middle and
    // the arrows begin at 82, which leaves 16 on each side.
    constexpr float pagerY = -312.0f;
    constexpr Vec2 arrowSize{84.0f, 60.0f};
    fs.LeftButton = ui::iconButton(lower, "LeftButton", "icon_left", "", {-124.0f, pagerY}, arrowSize);
    fs.RightButton = ui::iconButton(lower, "RightButton", "icon_right", "", {124.0f, pagerY}, arrowSize);
    Node& page = ui::plate(lower, "Page", {0.0f, pagerY}, {132.0f, 48.0f}, palette::navy).node();
    fs.PageText = ui::label(page, "PageText", "", {}, {110.0f, 40.0f}, Font(26, palette::white));
    addBusButton(fs, lower);
}

// A speech bubble over the cast button.
Node& addHint(Node& parent, std::string name, std::string text) {
    Node& hint = parent.addChild(std::move(name), {190.0f, -378.0f});
    Node& bubble = ui::picture(hint, "Bubble", "fishing_hint").node();
    ui::label(bubble, "Label", std::move(text), {}, {184.0f, 36.0f}, Font(21));
    // The bubble bobs inside the hint, not the hint itself, so the hint's node keeps a steady
    // position and can be shown or hidden as a whole.
    ui::keepBobbing(bubble, {0.0f, 5.0f}, 1.2f);
    return hint;
}

Node& addToolButton(Node& parent, std::string name, std::string_view icon, std::string caption, Vec2 at) {
    Node& button = ui::button(parent, std::move(name), "", at, {84.0f, 76.0f}, ButtonColor::Cream);
    // The picture starts without a sprite and gets it here together with a box of 48 by 34, so
    // icons of different sizes look alike on the buttons.
    ui::fitPicture(ui::picture(button, "Icon", "", {0.0f, 14.0f}), Sprite::named(icon), {48.0f, 34.0f});
    ui::label(button, "Label", std::move(caption), {0.0f, -14.0f}, {72.0f, 22.0f}, Font(16));
    return button;
}

Node& addRowButton(Node& parent, std::string name, std::string_view arrow, float x) {
    Node& button = ui::button(parent, std::move(name), "", {x, -500.0f}, {60.0f, 80.0f}, ButtonColor::Teal);
    ui::picture(button, "Icon", arrow, {0.0f, 14.0f}, 0.8f);
    ui::label(button, "Label", "Row", {0.0f, -14.0f}, {48.0f, 22.0f}, Font(17));
    return button;
}

void addLevelBonusButtons(FishingScene& fs, Node& parent) {
    Node& group = parent.addChild("LevelBonus", {-210.0f, -290.0f});
    // Like the test buttons, the group exists in every build and its handles are set; only debug
    // builds show it.
    group.setShown(isDebugBuild);
    constexpr Vec2 size{52.0f, 48.0f};
    fs.FLevelL = ui::button(group, "FLevelL", "-", {-76.0f, 0.0f}, size, ButtonColor::Grey);
    fs.FLevelText = ui::label(group, "FLevelText", "0", {-28.0f, 0.0f}, {40.0f, 40.0f}, Font::outlined(22));
    fs.FLevelR = ui::button(group, "FLevelR", "+", {20.0f, 0.0f}, size, ButtonColor::Grey);
    fs.FLevelD = ui::button(group, "FLevelD", "=", {76.0f, 0.0f}, size, ButtonColor::Grey);
}

// The middle of the bottom edge stays clear, for the golden boot lies there.
void addPlayView(FishingScene& fs, Node& canvas) {
    Node& lower = addEdgeGroup(canvas, "LowerUI", 0.0f);
    lower.hide();
    fs.LowerUI = lower;
    fs.FoundFishButton = addToolButton(lower, "FoundFishButton", "fishing_icon_animals", "Animals", {-268.0f, -394.0f});
    addLevelBonusButtons(fs, lower);

    Node& play = addEdgeGroup(canvas, "PlayUI", 0.0f);
    play.hide();
    fs.PlayUI = play;
    fs.PlayUI_TapArea = ui::touchArea(play, "PlayUI_TapArea");
    fs.PlayUI_TapArea->hide();
    fs.PlayUI_RankButton = addToolButton(play, "PlayUI_RankButton", "icon_star", "Ranks", {-178.0f, -394.0f});

    // The row buttons stand 98 to each side of the cast button at 186. Half widths of 66 and 30
    // add up to 96, so just 2 units separate the touch areas; widening one means moving another.
    fs.PlayUI_LeftButton = addRowButton(play, "PlayUI_LeftButton", "icon_left", 88.0f);
    fs.PlayUI_RightButton = addRowButton(play, "PlayUI_RightButton", "icon_right", 284.0f);
    // The cast button is a bare touch area because its face changes. MainButton_Def is the usual
    // face, and addRodViews later adds two more as its siblings for when rods have run out.
    Node& cast = ui::touchArea(play, "PlayUI_MainButton", {186.0f, -482.0f}, {132.0f, 136.0f});
    cast.add<Button>().pressedTint = Color::grey(0.8f);
    fs.PlayUI_MainButton = cast;
    fs.MainButton_Def = ui::picture(cast, "MainButton_Def", "fishing_cast_button").node();
    ui::picture(*fs.MainButton_Def, "Icon", "fishing_hook_regular", {3.0f, 36.0f}, 1.5f);
    ui::label(*fs.MainButton_Def, "Label", "Cast", {0.0f, -22.0f}, {96.0f, 36.0f}, Font(28));

    fs.PlayUI_StartUI = addHint(play, "PlayUI_StartUI", "Hold to cast!");
    // These two hints share the first one's place over the cast button, so they start hidden and
    // just one should be shown at a time.
    fs.PlayUI_ExpImg1 = addHint(play, "PlayUI_ExpImg1", "Hold to go deep");
    fs.PlayUI_ExpImg2 = addHint(play, "PlayUI_ExpImg2", "Let go to reel in!");
    fs.PlayUI_ExpImg1->hide();
    fs.PlayUI_ExpImg2->hide();
}

// Placed so that the boat, once it is moved here, floats on the field's own sea in the middle of the picture.
void addShareStand(FishingScene& fs, Node& field) {
    fs.ShareObj = field.addChild("ShareObj", {-38.0f, seaLevel + 78.0f});
    auto& camera = field.addChild("ArCam", {0.0f, seaLevel + 100.0f}).add<Camera>();
    // A second camera in the scene must not pass for the main one, which shows the game itself.
    camera.isMain = false;
    camera.orthographicSize = 168.0f;
    fs.ArCam = camera;
}

void addPops(FishingScene& fs, Node& pops) {
    fs.busPop = BusPop::build(pops);
    fs.releasePop = ReleasePop::build(pops);
    // The assignment runs from right to left and gives the scene to the pop and to the card inside
    // it. That card is not in StageItemList, so the loop in addSelectionView does not reach it.
    fs.releasePop->fs = fs.releasePop->stageItem->parentScene = fs;
    fs.foundFishPop = FoundFishPop::build(pops);
    FishListPop::build(pops);
    fs.objeGetPop = ObjeGetPop::build(pops);
    fs.newGetPop = NewGetPop::build(pops);
    fs.newGetPop->fs = fs;
    fs.fishingHintPop = FishingHintPop::build(pops);
    fs.fishingTutorialPop = FishingTutorialPop::build(pops);
    // UICover has to exist by now, which is why the scene builder makes the cover before it adds
    // the pops.
    fs.fishingTutorialPop->UICover = fs.UICover;
    fs.resultPop = ResultPop::build(pops, fs);
}

} // namespace

void buildFishingScene(Node& scene) {
    const SceneBasics basics(scene);
    auto& controller = basics.addController<StageController>("StageController");
    auto& fs = scene.addChild("FishingScene").add<FishingScene>();
    controller.Stage = fs.node();
    // ResultPop::build copies this handle from the scene, so it has to be set before addPops runs.
    fs.stageController = controller;

    fs.fm = FishingFieldManager::build(scene);
    fs.field = fs.fm->node();
    addShareStand(fs, *fs.field);

    addSelectionView(fs, scene, basics.UILayer);
    addPlayView(fs, basics.UILayer);
    addTopBar(fs, basics.UILayer);
    // Added after the three groups of controls, the cover lies over them all. The pops are on
    // popLayer and do not sit under it. Black comes next and hides the cover's layer as well when
    // shown.
    fs.UICover = ui::touchArea(basics.UILayer, "UICover");
    fs.UICover->hide();
    fs.Black = ui::cover(basics.UILayer, "Black", Color::black());
    fs.Black->hide();

    fs.fishingLevelItem = FishingLevelItem::build(*fs.UpperUI, basics.popLayer);
    // This needs LowerUI_Select, RodCounters, PlayUI and PlayUI_MainButton, so it has to follow
    // the selection view, the play view and the top bar.
    addRodViews(fs, basics.popLayer);
    addPops(fs, basics.popLayer);
}

} // namespace kelp
