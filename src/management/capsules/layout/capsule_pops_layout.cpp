/*
 * Builds the node trees of the smaller capsule pops and of the stage for a new animal, and stores
 * in handles the nodes that are filled in, moved or shown later. Each build() creates its pop or
 * root first, since the rest hangs from it. Texts and sprites given as empty strings are
 * placeholders for the draw to fill. Where two faces share a pop, both are built here and the
 * setters in the prize pop show one and hide the other.
 */
#include "engine/render/masks.h"
#include "floor/tank_decorations.h"
#include "main_tank/big_tank.h"
#include "management/capsules/capsule_window.h"
#include "management/capsules/detail_pop.h"
#include "management/capsules/new_animal_stage.h"
#include "management/capsules/prize_pop.h"
#include "management/capsules/share_pop.h"
#include "management/capsules/tutorials.h"
#include "ui/animated_widgets.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

// The two faces of the prize pop differ in size, so each has a window of its own.
Node& addFace(Node& body, std::string name, std::string title, float top, float bottom, float width) {
    // Top and bottom are the window's edges, not its size: 366 and -208 give a panel 574 high
    // about y 79, with the title on the upper edge.
    Node& face = body.addChild(std::move(name));
    ui::panel(face, "Window", "ui_window", {0, (top + bottom) / 2}, {width, top - bottom});
    ui::titlePill(face, std::move(title), {0, top});
    return face;
}

void addThemeFace(GachaGetPop& pop) {
    Node& face = addFace(*pop.PopItems, "Acces", "New background!", 366, -208, 560);
    pop.Acces = face;
    Node& water = ui::showcase(face, "Prize", {0, 168}, {504, 290});
    pop.TankTheme = TankTheme::build(water);
    // The small tank's theme and the BigTheme card lie in the same showcase, and SetAInfo() shows
    // exactly one of them.
    pop.TankTheme->node().setScale(1.5f);
    pop.BigTheme = ui::card(water, "BigTheme", {}, {244, 265}, palette::cream).node();
    pop.BigThemeImg = ui::picture(*pop.BigTheme, "BigThemeImg", "");
    pop.A_GetText = ui::label(face, "A_GetText", "", {0, -14}, {504, 44}, Font(29));
    pop.ExpText = ui::label(face, "ExpText", "", {0, -60}, {504, 32}, Font(22, palette::slate));
}

// The Holder gives the picture a parent of known size. fitHolder() scales that parent, which
// leaves the picture's own scale and offset for showAnimal() to set.
Image& addAnimal(Node& parent, Vec2 at, Vec2 room) {
    return ui::picture(parent.addChild("Holder", at, room), "Animal", "");
}

void addDuplicateFace(GachaGetPop& pop) {
    Node& face = addFace(*pop.PopItems, "BFish", "A familiar face", 440, -352, 580);
    pop.BFish = face;
    pop.B_GetItem = addAnimal(ui::showcase(face, "Prize", {0, 292}, {524, 200}), {}, {480, 180});
    pop.B_GetText = ui::label(face, "B_GetText", "", {0, 158}, {524, 48}, Font(34));

    // The rows are 108 high and stand 118 apart, at 68, -50 and -168, which leaves gaps of 10.
    // Each is a node of its own so that onOpening() can fade them in one after another.
    const auto addRow = [&](std::string name, float y) -> Node& {
        return ui::plate(face, std::move(name), {0, y}, {524, 108}, palette::foam).node();
    };
    const auto addLine = [](Node& row, std::string text) -> Text& {
        return ui::label(row, "Line", std::move(text), {98, 0}, {296, 90}, Font(23).left().wrapped());
    };
    constexpr Vec2 pictureAt{-160, 0};
    pop.B_Item1 = addRow("B_Item1", 68);
    pop.B_Image1 = addAnimal(ui::picture(*pop.B_Item1, "Tank", "capsule_home", pictureAt).node(), {4, 4}, {130, 58});
    addLine(*pop.B_Item1, "Your main tank has this animal already, so...");
    pop.B_Item2 = addRow("B_Item2", -50);
    Node& van = ui::picture(*pop.B_Item2, "Van", "capsule_van", pictureAt).node();
    ui::keepBobbing(van, {0, 2}, 0.4f);
    // A child of the van, so the animal bobs along with it.
    pop.B_Image2 = addAnimal(van, {22, 4}, {112, 46});
    pop.B_NameText = addLine(*pop.B_Item2, "");
    pop.B_Item3 = addRow("B_Item3", -168);
    ui::picture(*pop.B_Item3, "Coins", "idle_coin_heap", pictureAt + Vec2{0, -14}, 0.44f);
    ui::picture(*pop.B_Item3, "Coin", "icon_coin", pictureAt + Vec2{0, 8}, 1.5f);
    ui::label(*pop.B_Item3, "Line", "A gift to say thank you:", {98, 26}, {296, 32}, Font(23).left());
    pop.MoneyText = ui::label(*pop.B_Item3, "MoneyText", "", {98, -18}, {296, 52}, Font(42).left());
}

} // namespace

GachaGetPop& GachaGetPop::build(Node& parent) {
    auto& pop = ui::addPop<GachaGetPop>(parent, "GachaGetPop");
    addThemeFace(pop);
    addDuplicateFace(pop);
    // One button serves both faces, so it hangs from PopItems rather than from a face. SetAInfo()
    // and SetBInfo() give it its height and caption.
    pop.CloseButton = ui::button(*pop.PopItems, "CloseButton", "Close", {}, {260, 76});
    pop.CloseButton_Text = ui::captionOf(*pop.CloseButton);
    return pop;
}

GachaDetailPop& GachaDetailPop::build(Node& parent) {
    constexpr Vec2 fullSize{560, 960};
    auto& pop = ui::addPop<GachaDetailPop>(parent, "GachaDetailPop");
    Node& window = ui::panel(*pop.PopItems, "Window", "ui_window", {}, fullSize).node();
    pop.window = window;
    // The head hangs from the middle of the window's upper edge and carries the contents. They
    // keep their distance from that edge when the window changes height.
    Node& head = window.addChild("Head", {0, fullSize.y / 2});
    head.setAnchor({0.5f, 1.0f});
    ui::titlePill(head, "Animals in stock", {});
    pop.CloseButton = ui::closeButton(head, {fullSize.x / 2 - 18, -4});

    Node& water = ui::showcase(head, "Machine", {-146, -186}, {224, 264});
    ui::runningAnimation(water, "Machine", "capsule_dx:idle", {0, -116}).setScale(0.5f);
    ui::label(head, "Hint", "Catch more kinds of animals to add to the stock!", {-146, -366}, {224, 80},
              Font(19, palette::slate).wrapped());
    // The box runs from 54 to 930 below the upper edge, so the text starts under the title and
    // ends 30 above the foot of the full-sized window.
    pop.BFishNameListText = ui::label(head, "Names", "", {122, -492}, {260, 876}, Font(26).left().top());
    return pop;
}

GachaSharePop& GachaSharePop::build(Node& parent) {
    return ui::addSharePop<GachaSharePop>(parent, "GachaSharePop", {480, 340});
}

NewAnimalStage& NewAnimalStage::build(Node& parent) {
    constexpr Vec2 centre{0, 200};
    Node& root = ui::touchArea(parent, "DX_Hontai_Anime_New2");
    root.hide();
    // NewAnimalStage::onWake() subscribes to arrival, so that handle has to be set below before
    // the component wakes.
    auto& stage = root.add<NewAnimalStage>();

    stage.sea = root.addChild("Sea");
    ui::panel(*stage.sea, "Water", "capsule_sea", {0, 150}, {ui::wholeScreen.x, 1400});
    ui::keepBobbing(ui::picture(*stage.sea, "Shafts", "capsule_light_shafts", {-16, 300}).node(), {32, 0}, 7.0f);
    stage.seabed = stage.sea->addChild("Seabed");
    // Five reefs side by side, from x -1676 to 1676, with the odd ones mirrored. In C++ -1 % 2 is
    // -1, so the test has to be against 0 for the left one to be flipped as well.
    for (int side = -2; side <= 2; ++side)
        ui::picture(*stage.seabed, "Reef", "capsule_reef", {static_cast<float>(side) * 838, 0}).flipX = side % 2 != 0;
    ui::rectangle(*stage.seabed, "Sand", {0, -1040}, {ui::wholeScreen.x, 1000}, Color::hex(0xFBD994));
    // The quick bubbles are the large ones: 5 seconds gives a scale of 1.4, 8.5 seconds about
    // 0.82.
    for (const auto& [x, seconds] : {std::pair{-270.0f, 5.0f}, {-190.0f, 7.5f}, {170.0f, 6.0f}, {262.0f, 8.5f}}) {
        Node& bubble = ui::picture(*stage.sea, "Bubble", "ui_bubble", {x, -780}, 7.0f / seconds).node();
        play(moveY(bubble, 780, seconds).linear()).loopForever();
    }

    stage.splendour = ui::halo(root, centre, 2.3f);
    // Pale animals would be lost in the full glow.
    stage.splendour->at("Glow").setAlpha(0.35f);
    // The last figure depends on x, from about 1.05 at -104 to 1.79 at 116, so the sparkles do not
    // pulse in step.
    for (const Vec2 at : {Vec2{-104, 66}, {96, 80}, {116, -40}, {-84, -70}, {-30, 92}})
        ui::keepPulsing(ui::picture(*stage.splendour, "Sparkle", "ui_sparkle", at, 0.25f).node(), 2.6f,
                        1.4f + at.x / 300);
    // Both stay stopped until present() plays them, and share their centre with the halo.
    stage.arrival = ui::stoppedAnimation(root, "ssRoot_DX_New2", "capsule_arrival:arrive", centre);
    stage.confetti = ui::stoppedAnimation(root, "Confetti", "capsule_confetti:burst", centre);
    return stage;
}

GachaTutorialPop& GachaTutorialPop::build(Node& parent, Node& gachaButton, GachaPop& gachaPop) {
    auto& pop = ui::addPop<GachaTutorialPop>(parent, "GachaTutorialPop");
    pop.GachaButton = gachaButton;
    pop.gachaPop = gachaPop;
    // A copy of the button's look inside the pop; the arrow hangs from this copy, not from
    // gachaButton.
    pop.GachImg = ui::picture(*pop.Pop, "GachImg", "hud_disc").node();
    ui::picture(*pop.GachImg, "Icon", "hud_capsule");
    ui::addArrow(pop, *pop.GachImg, {0, 40});
    ui::halo(*pop.PopItems, {0, 290}, 1.6f);
    ui::runningAnimation(*pop.PopItems, "Machine", "capsule_dx:idle", {0, 90}).setScale(0.85f);
    ui::addMessageBox(pop, {0, -50});
    return pop;
}

GachaTutorial2Pop& GachaTutorial2Pop::build(Node& parent, BigTankManager& tank, Node& showSign) {
    // This backdrop is nearly clear, at 0.1 alpha. The real dimming comes from CutOut, which
    // starts hidden.
    auto& pop = ui::addPop<GachaTutorial2Pop>(parent, "GachaTutorial2Pop", palette::navy.withAlpha(0.1f));
    pop.btMnger = tank;
    pop.showSign = showSign;
    Node& cover = pop.PopItems->addChild("CutOut", {}, ui::wholeScreen);
    cover.hide();
    pop.cutOut = cover;
    // The spotlight is both the hole in the mask and the parent of the frame and arrow, so moving
    // this one node moves them together. The frame is 242 by 192, 6 beyond the hole on each side.
    pop.spotlight = cover.addChild("Spotlight", {}, {230, 180});
    auto& mask = cover.add<CutOutMask>();
    mask.setColor(ui::popBackdrop);
    mask.hole = pop.spotlight;
    ui::panel(*pop.spotlight, "Frame", "ui_frame", {}, pop.spotlight->size() + Vec2{12, 12}, palette::yellow);
    ui::addArrow(pop, *pop.spotlight, {0, 100});
    // Clear of the spotlight's lower edge, where the sign stands once the floor has scrolled.
    pop.Message_ = ui::addMessageBox(pop, {0, -272});
    return pop;
}

} // namespace kelp
