/*
 * Builds the capsule window: a tab and a room for each of the two machines, one row of buttons
 * below, and the panel that presents a new animal. The helpers create nodes and store them in
 * GachaPop's handles. Alternatives such as the two rooms, the play buttons or a machine's idle and
 * playing forms lie at the same coordinates, so the code that drives the window has to show one
 * and hide the others. build() makes the window body first, fills it, then adds the full-screen
 * stage and panel, and last links the pop to the floor, the main tank and its sibling pops.
 */
#include "management/capsules/capsule_window.h"

#include "ads/ticket_pop.h"
#include "engine/render/masks.h"
#include "floor/stage1.h"
#include "main_tank/big_tank.h"
#include "main_tank/locked_hint_pop.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/show_controller.h"
#include "management/capsules/detail_pop.h"
#include "management/capsules/new_animal_stage.h"
#include "management/capsules/prize_pop.h"
#include "ui/animated_widgets.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

// Shared by both rooms, so changing tabs does not move the picture.
constexpr Vec2 roomAt{0, -24};
// In the room.
constexpr Vec2 machineFoot{0, -146};
// In the room as well. The mini machine's prize list, the next animal and the locked notice use
// this place and size.
constexpr Vec2 cardAt{0, -248};
constexpr Vec2 cardSize{548, 160};

constexpr float tabY = 388;
constexpr Vec2 tabSize{248, 100};
// The play buttons and both counters stand on this line.
constexpr float buttonRowY = -420;
constexpr Vec2 playButtonSize{264, 84};

// ---- The tabs

// Answers with the node that holds the tab's contents.
Node& addTab(Node& tab, std::string title, std::string_view machine, std::array<Handle<Node>, 2>& offOn) {
    ui::card(tab, "Face", {}, tabSize, palette::foam);
    Node& items = tab.addChild("Items");
    // The other machine stays in colour, only fainter: grey would say that it cannot be played.
    for (const bool isOn : {false, true}) {
        AnimationPlayer& icon = ui::stoppedAnimation(items, isOn ? "On" : "Off", machine, {-84, -38});
        icon.node().setScale(0.165f);
        icon.node().setAlpha(isOn ? 1.0f : 0.6f);
        // The bool is the index: slot 0 gets the faint icon and slot 1 the full one. Both stand on
        // the same spot.
        offOn[isOn] = icon.node();
    }
    ui::label(items, "Title", std::move(title), {32, 19}, {156, 34}, Font(22));
    return items;
}

void addCoolDown(GachaPop& pop, Node& items, Vec2 at) {
    Node& wait = items.addChild("MiniGacha_WaitUI", at);
    Node& track = ui::plate(wait, "Track", {-30, 0}, {101, 20}, palette::navy).node();
    // The track less 3 on each side: 101 by 20 leaves 95 by 14. The gauge is exactly as large as
    // this clipping window, so any part of it that is moved past the edge disappears.
    Node& window = track.addChild("Window", {}, {95, 14});
    window.add<Clip>();
    pop.MiniGacha_RGuage = ui::plate(window, "MiniGacha_RGuage", {}, window.size(), palette::teal).node();
    pop.MiniGacha_TimeText = ui::label(wait, "Time", "", {52, 0}, {58, 28}, Font(20, palette::pink));
    pop.MiniGacha_WaitUI = wait;
}

void addTabs(GachaPop& pop, Node& body) {
    // In the mini tab the count, the refilling text and the cool-down share this spot, so they are
    // meant to take turns.
    constexpr Vec2 statusAt{34, -17};
    // At x -130 and 130 with a width of 248, the tabs leave a gap of 12 between them.
    pop.MiniGacha_Click = ui::touchArea(body, "MiniGacha_Click", {-130, tabY}, tabSize);
    Node& mini = addTab(*pop.MiniGacha_Click, "Pellin Capsule", "capsule_mini:idle", pop.MiniOnOffImg);
    pop.MiniItems = mini;
    pop.MiniGacha_CountText = ui::label(mini, "Count", "", statusAt, {150, 32}, Font(24, palette::slate));
    pop.MiniGacha_ExpText =
        ui::label(mini, "Empty", "Refilling...", statusAt, {150, 32}, Font(21, palette::slate)).node();
    addCoolDown(pop, mini, statusAt);

    pop.DxGacha_Click = ui::touchArea(body, "DxGacha_Click", {130, tabY}, tabSize);
    Node& dx = addTab(*pop.DxGacha_Click, "DX Capsule", "capsule_dx:idle", pop.DxOnOffImg);
    pop.DxItems = dx;
    ui::picture(dx, "Ticket", "icon_ticket", statusAt + Vec2{-32, 0}, 0.8f);
    pop.ChicketCountText =
        ui::label(dx, "Count", "", statusAt + Vec2{36, 0}, {84, 32}, Font(24, palette::slate).left());
    pop.DX_Hontai_Unrel = ui::picture(dx, "DX_Hontai_Unrel", "icon_lock", {-84, -6}).node();

    // Built midway between the tabs, where it marks neither. Moved to x -130 or 130 it surrounds
    // that tab with 4 to spare on each side.
    pop.SelectFrame =
        ui::panel(body, "SelectFrame", "ui_frame", {0, tabY}, tabSize + Vec2{8, 8}, palette::coral).node();
    pop.Arrow = ui::picture(body, "Arrow", "ui_tap_mark", {0, tabY - 62}, 1.2f).node();
}

// ---- The mini machine

void addMiniPrizes(GachaPop& pop, Node& room) {
    Node& card = ui::card(room, "Mini_ExpImg", cardAt, cardSize, palette::cream).node();
    pop.Mini_ExpImg = card;
    ui::label(card, "Title", "Free to play! What's inside?", {0, 56}, {500, 32}, Font(23));
    // Three tiles 164 wide at -174, 0 and 174 leave gaps of 10 and span 512 of the card's 548.
    float x = -174;
    for (const auto& [sprite, name] :
         {std::pair{"heart", "Heart Coins"}, {"gatya_金つり", "Golden Rod"}, {"gatyaticket", "Capsule Ticket"}}) {
        Node& tile = ui::plate(card, "Prize", {x, -17}, {164, 104}, palette::foam).node();
        ui::picture(tile, "Icon", sprite, {0, 14}, 0.52f);
        ui::label(tile, "Name", name, {0, -35}, {150, 26}, Font(19, palette::slate));
        x += 174;
    }
}

// It takes over from the animation's last frame, so the prize stands where the capsule opened.
void addMiniResult(GachaPop& pop, Node& room) {
    Node& result = room.addChild("MiniResultObj", machineFoot + Vec2{0, 220});
    pop.MiniResultObj = result;
    ui::halo(result, {}, 1.7f);
    // The pictures follow the order of MiniPrize (ticket 0, heart coins 1, golden rod 2), not that
    // of the prize list above, which begins with the hearts. A change to the enum has to be made
    // here too, or the wrong picture would stand for a prize.
    std::size_t index = 0;
    for (const char* sprite : {"gatyaticket", "heart", "gatya_金つり"})
        pop.MiniResultImgs.at(index++) = ui::picture(result, "Prize", sprite, {}, 1.25f).node();
    Node& plate = ui::card(result, "Caption", {0, -156}, {250, 124}, palette::cream).node();
    pop.MiniResultCnt = ui::label(plate, "MiniResultCnt", "", {}, {226, 108}, Font(40, palette::pink));
}

void addMiniMachine(GachaPop& pop, Node& body) {
    Node& room = ui::picture(body, "MiniGachaDisplay", "capsule_room_mini", roomAt).node();
    pop.MiniGachaDisplay = room;
    addMiniPrizes(pop, room);
    // Four forms of the machine stand on the same foot: idle, playing, empty, and empty when
    // tried. Swapping them therefore does not shift it. The two that play once are stopped
    // animations, each inside a node of its own that can be shown or hidden as a whole.
    pop.Hontai = ui::runningAnimation(room, "Hontai", "capsule_mini:idle", machineFoot);
    pop.Hontai_Anime = room.addChild("Hontai_Anime", machineFoot);
    pop.ssRoot_Mini = ui::stoppedAnimation(*pop.Hontai_Anime, "ssRoot_Mini", "capsule_mini:play");
    pop.Hontai_Wait = ui::runningAnimation(room, "Hontai_Wait", "capsule_mini_empty:doze", machineFoot);
    pop.Hontai_WaitAnime = room.addChild("Hontai_WaitAnime", machineFoot);
    pop.ssRoot_MiniWait = ui::stoppedAnimation(*pop.Hontai_WaitAnime, "ssRoot_MiniWait", "capsule_mini_empty:hang");
    addMiniResult(pop, room);
}

// ---- The DX machine

Node& addTag(Node& parent, std::string name, std::string text, Vec2 at, Color color) {
    Node& tag = ui::card(parent, std::move(name), at, {88, 44}, color).node();
    ui::label(tag, "Label", std::move(text), {0, 1}, {76, 32}, Font::outlined(22));
    return tag;
}

void addNextAnimal(GachaPop& pop, Node& parent) {
    Node& card = ui::card(parent, "NextAnimal", cardAt, cardSize, palette::cream).node();
    pop.DX_Title = ui::label(card, "DX_Title", "", {0, 58}, {510, 32}, Font(23));
    Node& water = ui::panel(card, "Water", "ui_water", {0, -17}, {528, 108}).node();
    pop.DX_Img = ui::picture(water, "DX_Img", "");
    // NEW and NEXT lie on the same spot, so only one of them should be shown at a time.
    pop.DX_New = addTag(water, "DX_New", "NEW", {-212, 0}, palette::pink);
    ui::keepPulsing(*pop.DX_New, 1.08f, 1.2f);
    pop.DX_Next = addTag(water, "DX_Next", "NEXT", {-212, 0}, palette::slate);
    pop.NokoriCntObj = ui::card(water, "NokoriCntObj", {214, 0}, {84, 80}, palette::cream).node();
    pop.NokoriCntObj_Text = ui::label(*pop.NokoriCntObj, "Count", "", {0, 12}, {70, 42}, Font(34, palette::pink));
    ui::label(*pop.NokoriCntObj, "Label", "to go", {0, -21}, {70, 24}, Font(17, palette::slate));
}

// Answers with the mark that says that all of them have been won.
Node& addThemeCard(Node& parent, std::string caption, const Sprite& sample, float x) {
    Node& card = ui::card(parent, "Themes", {x, -66}, {116, 150}, palette::cream).node();
    // The samples come in different sizes; each is fitted into 96 by 78 to stay inside the card,
    // which is 116 wide.
    ui::fitPicture(ui::picture(card, "Sample", "", {0, 26}), sample, {96, 78});
    ui::label(card, "Label", std::move(caption), {0, -44}, {106, 46}, Font(17));
    return ui::picture(card, "CompMark", "icon_check", {42, 62}).node();
}

void addDxMachine(GachaPop& pop, Node& body) {
    Node& room = ui::picture(body, "DxGachaDisplay", "capsule_room_dx", roomAt).node();
    pop.DxGachaDisplay = room;
    pop.DX_Hontai = ui::runningAnimation(room, "DX_Hontai", "capsule_dx:idle", machineFoot);

    // Holds two alternatives: the offer, with the next animal and the theme cards, and the notice
    // for a main tank that is not open yet. Hiding this node hides either.
    pop.DX_ExpImg = room.addChild("DX_ExpImg");
    Node& offer = pop.DX_ExpImg->addChild("DX_ExpImg_Def");
    pop.DX_ExpImg_Def = offer;
    addNextAnimal(pop, offer);
    // At x -216 and 216 the cards flank the machine. They end at y -141, 27 above the upper edge
    // of the next animal's card.
    pop.DX_CompMark1 = addThemeCard(offer, "Main tank\nbackground", bigTankThemeSample(THEME_TYPE::SP1), -216);
    pop.DX_CompMark2 = addThemeCard(offer, "Small tank\nbackground", Sprite::named("gatya_水槽模様替え"), 216);
    pop.DX_ExpImg_Unrel = ui::card(*pop.DX_ExpImg, "DX_ExpImg_Unrel", cardAt, cardSize, palette::cream).node();
    ui::label(*pop.DX_ExpImg_Unrel, "Label", "Opens with the main tank", {}, {500, 40}, Font(26));

    pop.DetailButton = ui::button(room, "DetailButton", "List", {222, 250}, {104, 60}, ui::ButtonColor::Cream);

    Node& playing = room.addChild("DX_Hontai_Anime", machineFoot);
    // The parent of the machine's play and of both capsule openings, which all start at the
    // machine's foot.
    pop.DX_Hontai_Anime = playing;
    pop.ssRoot_DX = ui::stoppedAnimation(playing, "ssRoot_DX", "capsule_dx:play");
    pop.ssRoot_DX_Def = ui::stoppedAnimation(playing, "ssRoot_DX_Def", "capsule_opening:open");
    // Both openings come from one animation file. This player gets the royal lid and cup in place
    // of the file's own, while the golden opening keeps its parts.
    pop.ssRoot_DX_Def->setPartCell("lid", Sprite::named("capsule_royal_lid"));
    pop.ssRoot_DX_Def->setPartCell("cup", Sprite::named("capsule_royal_cup"));
    pop.ssRoot_DX_New = ui::stoppedAnimation(playing, "ssRoot_DX_New", "capsule_opening:golden");
    // It dims and then lights the whole window.
    pop.ssRoot_DX_New->node().setSortingOrder(1);
}

// ---- The row of buttons

Node& addGreyFace(Node& button, std::string caption) {
    // As large as the button and a child of it, so it covers the button's face while shown and
    // moves with it.
    Node& face = ui::panel(button, "UnSelImg", "ui_button_grey", {}, playButtonSize).node();
    ui::label(face, "Label", std::move(caption), {0, ui::buttonFaceY}, {230, 50}, Font(28, palette::slate));
    return face;
}

Text& addCounter(Node& plate, std::string caption) {
    ui::label(plate, "Label", std::move(caption), {0, 22}, {124, 24}, Font(17, palette::slate));
    return ui::label(plate, "Count", "", {26, -13}, {66, 40}, Font(30));
}

void addButtons(GachaPop& pop, Node& body) {
    // The free play, the ticket play and the ticket video share one place, so at most one of the
    // three should be visible.
    constexpr Vec2 at{0, buttonRowY};
    pop.PlayButton = ui::button(body, "PlayButton", "Play for free", at, playButtonSize);
    pop.PlayButton_UnSelImg = addGreyFace(*pop.PlayButton, "Refilling...");
    pop.PlayButton_DX =
        ui::iconButton(body, "PlayButton_DX", "icon_ticket", "Play for 1", at, playButtonSize, ui::ButtonColor::Yellow);
    pop.PlayButton_DX_UnSelImg = addGreyFace(*pop.PlayButton_DX, "Locked");
    pop.ChicketGetButton = ui::videoButton(body, "ChicketGetButton", "Get tickets", at, playButtonSize);

    // The counters reach in to x -146 and 146, which leaves 14 on either side of the middle
    // button.
    pop.UnlockCount = ui::plate(body, "UnlockCount", {-216, buttonRowY}, {140, 80}, palette::foam).node();
    pop.UnlockCountText = addCounter(*pop.UnlockCount, "Left to win");
    ui::picture(*pop.UnlockCount, "Icon", "capsule_gold", {-32, -13}, 0.66f);
    pop.ChicketCounter = ui::plate(body, "ChicketCounter", {216, buttonRowY}, {140, 80}, palette::foam).node();
    pop.ChicketCount_CountText = addCounter(*pop.ChicketCounter, "Tickets");
    ui::picture(*pop.ChicketCounter, "Icon", "icon_ticket", {-34, -13}, 0.9f);
}

// ---- A new animal

void addNewAnimalPanel(GachaPop& pop, Node& parent) {
    pop.NewPop = parent.addChild("NewPop");
    Node& items = pop.NewPop->addChild("NewPop_PopItems");
    pop.NewPop_PopItems = items;
    ui::keepPulsing(ui::titleRibbon(items, "New animal!", {0, 474}), 1.05f, 1.6f);

    // The card's upper edge is at y -71. The animal on the stage is fitted into a height of 360
    // about y 200 and so ends at 20, clear of the card.
    Node& card = ui::panel(items, "Window", "ui_window", {0, -276}, {588, 410}).node();
    pop.NewPop_NameText = ui::label(card, "Name", "", {0, 156}, {530, 56}, Font(42));
    pop.NewPop_SubNameText = ui::label(card, "SubName", "", {0, 115}, {530, 28}, Font(20, palette::slate));
    pop.NewPop_DetailsText = ui::label(card, "Details", "", {0, 50}, {524, 88}, Font(22).wrapped());
    Node& bonus = ui::plate(card, "Bonus", {0, -40}, {524, 64}, palette::foam).node();
    ui::picture(bonus, "Coin", "icon_coin", {-164, 0});
    ui::label(bonus, "Label", "All sales up by", {-36, 0}, {196, 40}, Font(26));
    pop.NewPop_AbiText = ui::label(bonus, "Percent", "", {132, 1}, {126, 52}, Font(40, palette::pink).left());

    pop.ShareButton = ui::iconButton(card, "ShareButton", "icon_share", "Share", {-136, -136}, {252, 78});
    pop.NewPop_CloseButton = ui::button(card, "NewPop_CloseButton", "To the tank!", {136, -136}, {252, 78});
    pop.NewPop_ShareButton = card.addChild("NewPop_ShareButton");
    pop.NewPop_ShareButton->hide();
}

} // namespace

GachaPop& GachaPop::build(Node& parent, stage1& st1) {
    auto& pop = ui::addPop<GachaPop>(parent, "GachaPop");
    Node& body = ui::addWindow(pop, "Capsules", {616, 972}, {0, 2});
    addMiniMachine(pop, body);
    addDxMachine(pop, body);
    addTabs(pop, body);
    addButtons(pop, body);
    ui::addCornerClose(pop);
    // Has to follow addCornerClose(), which supplies the button. The window is 616 wide, so 278 is
    // 30 inside its right edge.
    pop.CloseButton->setX(278);

    // The stage and the panel hang from Pop and not from the window's body, so hiding or moving
    // the body leaves them alone.
    pop.DX_Hontai_Anime_New2 = NewAnimalStage::build(*pop.Pop);
    // A second handle to the stage's own animation, not another player.
    pop.ssRoot_DX_New2 = pop.DX_Hontai_Anime_New2->arrival;
    addNewAnimalPanel(pop, *pop.Pop);

    // The floor must be wired up before this point: its btm is followed at once, and that node
    // needs a child called ShowController whose curtainAnime is read here.
    pop.stg1Obj = st1;
    pop.UpperUI = st1.UpperUI;
    pop.bigTankManager = st1.btm;
    pop.showCtrl = st1.btm->node().at("ShowController").get<ShowController>();
    pop.curtainAnime = pop.showCtrl->curtainAnime;
    pop.unrelPop = st1.btm->unrelPop;
    // Built on the parent, so the prize pop is a sibling of this window and not part of it. It
    // needs both links below before it is used: SetBInfo() and its close button call st1Obj, and
    // its closing reports to gachaPop.
    pop.gachaGetPop = GachaGetPop::build(parent);
    pop.gachaGetPop->gachaPop = pop;
    pop.gachaGetPop->st1Obj = st1;
    pop.detailPop = GachaDetailPop::build(parent);
    pop.chicketADPop = ChicketADPop::build(parent);
    return pop;
}

} // namespace kelp
