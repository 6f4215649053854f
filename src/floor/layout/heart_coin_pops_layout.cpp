/*
 * Builds three windows about Heart Coins: a hint with two pictures, a collector window with an
 * offer, a sweep and a result, and a tutorial for the collector button. The builders attach the
 * pop component first, then fill its handles so that the pop can find the parts it shows, moves or
 * writes to. The machine and the lines with amounts come from shared helpers, so a change to one
 * of those alters several windows. Amounts start as empty texts and must be written before they
 * are seen.
 */
#include "engine/render/masks.h"
#include "floor/collector_pop.h"
#include "floor/collector_tutorial_pop.h"
#include "floor/heart_coin_hint_pop.h"
#include "floor/heart_coins.h"
#include "floor/hud.h"
#include "management/animal_pictures.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

void addTwinkle(Node& parent, Vec2 at, float period) {
    ui::keepPulsing(ui::picture(parent, "Sparkle", "ui_sparkle", at).node(), 0.5f, period);
}

// ---- The hint

Node& addPupil(Node& parent, Vec2 at, Vec2 box) {
    // Starts without a sprite; fitPicture then sets the sprite of animal 1 and fits it to the box.
    // Callers choose the size through the box alone.
    Image& animal = ui::picture(parent, "Animal", "", at);
    ui::fitPicture(animal, animalSprite(1), box, 4.0f);
    ui::keepBobbing(animal.node(), {0, 6}, 2.2f);
    return animal.node();
}

void addArrowRight(Node& parent, Vec2 at) {
    ui::picture(parent, "Arrow", "ui_pointer", at, 0.8f).node().setRotation(90.0f);
}

Node& addTrainingPicture(Node& parent) {
    Node& picture = parent.addChild("Training");
    ui::picture(picture, "Coins", "heart_coin_heap", {-150, 6}, 1.25f);
    addArrowRight(picture, {14, 10});
    addPupil(picture, {136, 10}, {170, 130});
    // The stars form a low arch over the animal at x 136: those at 90 and 182 stand at height 100,
    // the middle one at 112. Comparing floats exactly works because x is the very literal from the
    // list.
    for (const float x : {-46.0f, 0.0f, 46.0f})
        ui::picture(picture, "Star", "icon_star", {136 + x, x == 0.0f ? 112.0f : 100.0f});
    ui::label(picture, "Caption", "Train with Heart Coins", {0, -116}, {440, 40}, Font::outlined(28));
    return picture;
}

Node& addSalesPicture(Node& parent) {
    Node& picture = parent.addChild("Sales");
    addPupil(picture, {-166, 50}, {100, 80});
    ui::picture(picture, "Coin", "icon_coin", {-166, -40});
    addArrowRight(picture, {-30, 10});
    // The same animal as on the left, in a box of 170 by 130 instead of 100 by 80, with a crown:
    // this is the state after training.
    addPupil(picture, {112, 66}, {170, 130});
    ui::picture(picture, "Crown", "idle_crown", {74, 128}).node().setRotation(14.0f);
    ui::picture(picture, "Coins", "idle_coin_heap", {108, -46}, 0.66f);
    addTwinkle(picture, {214, 108}, 1.1f);
    ui::label(picture, "Caption", "Sales soar!", {0, -116}, {440, 40}, Font::outlined(28));
    return picture;
}

// ---- The collecting machine

// Its wheels stand at `foot`.
void addHoppingMachine(Node& parent, Vec2 foot) {
    Node& stand = parent.addChild("Machine", foot);
    Node& mark = stand.addChild("MoneyMark");
    ui::picture(mark, "Body", "collector_machine", {0, 110});
    // The component sits on the stand and gets the child as MoneyMark, so moving the mark leaves
    // the foot where the caller put it.
    stand.add<TankCleaner>().MoneyMark = mark;
}

// The machine in the hall, with its work before it.
void addMachineScene(Node& parent, Vec2 at) {
    Node& hall = ui::picture(parent, "Hall", "collector_hall", at, 0.87f).node();
    addHoppingMachine(hall, {130, -112});
    // The bobbing period comes from the coin's place: 1.16 at x -220 and about 1.5 at x -52, so
    // the coins do not rise together. A coin at x -800 or beyond would bring the period to zero or
    // less.
    for (const Vec2 coin : {Vec2{-220, -96}, {-158, -62}, {-116, -116}, {-52, -84}})
        ui::keepBobbing(ui::picture(hall, "Coin", "heart_coin", coin, 1.4f).node(), {0, 5}, 1.6f + coin.x / 500);
}

// A line of the bill; answers with its amount.
Text& addCoinLine(Node& parent, std::string name, std::string caption, float y, Color ground) {
    // The line is named by the caller, and addResult finds its lines again by that name.
    Node& line = ui::plate(parent, std::move(name), {0, y}, {520, 76}, ground).node();
    ui::label(line, "Caption", std::move(caption), {-112, 0}, {250, 44}, Font(24, palette::slate).left());
    ui::picture(line, "Coin", "icon_heart", {56, 0});
    return ui::label(line, "Amount", "", {162, 0}, {152, 54}, Font(38).right());
}

void addOffer(CleanPop& pop) {
    Node& offer = pop.PopItems->addChild("DefItem");
    ui::panel(offer, "Window", "ui_window", {}, {580, 660});
    ui::titlePill(offer, "Coin Collector", {0, 330}, 360);
    addMachineScene(offer, {0, 146});
    Node& burst = ui::picture(offer, "Bonus", "idle_burst", {-186, 222}, 1.2f).node();
    ui::label(burst, "Label", "+50%", {0, 1}, {76, 40}, Font::outlined(26));
    ui::keepPulsing(burst, 1.08f, 1.0f);
    ui::label(offer, "Offer", "Watch a short video to gather every Heart Coin, plus 50% more!", {0, -46}, {510, 70},
              Font(23).wrapped());
    pop.SmoneyText1 = addCoinLine(offer, "OnTheFloor", "On the floor", -136, palette::foam);
    pop.ADButton = ui::videoButton(offer, "ADButton", "Collect all", {-108, -252}, {304, 82});
    pop.CloseButton = ui::button(offer, "CloseButton", "Close", {162, -252}, {196, 82}, ui::ButtonColor::Cream);
    pop.DefItem = offer;
}

void addSweep(CleanPop& pop) {
    Node& sweep = pop.PopItems->addChild("AnimeItem", {0, 40}, {596, 400});
    // Clips to the size given to this node, 596 by 400, so parts of the sweep can wait or leave
    // outside it unseen.
    sweep.add<Clip>();
    pop.AnimeBG = ui::picture(sweep, "AnimeBG", "collector_hall").node();
    pop.Coins = sweep.addChild("Coins", {0, -92});
    // The length of the Coin array decides how many pictures are made. They all start at the
    // origin of Coins and overlap until they are placed.
    for (Handle<Node>& coin : pop.Coin)
        coin = ui::picture(*pop.Coins, "Coin", "heart_coin", {}, 1.4f).node();

    // Added after the coins, so the machine passes in front of them. The body and its two puffs
    // share this parent and can be driven as one, or moved singly through their own handles.
    pop.Cleaner = sweep.addChild("Cleaner");
    pop.Cleaner_Hontai = ui::picture(*pop.Cleaner, "Cleaner_Hontai", "collector_machine").node();
    pop.Cleaner_Obj1 = ui::picture(*pop.Cleaner, "Cleaner_Obj1", "collector_puff").node();
    pop.Cleaner_Obj2 = ui::picture(*pop.Cleaner, "Cleaner_Obj2", "collector_puff").node();
    pop.Kira1 = ui::picture(sweep, "Kira1", "collector_gleam", {170, -84}).node();
    pop.Kira2 = ui::picture(sweep, "Kira2", "collector_gleam", {10, -104}).node();
    pop.Kira3 = ui::picture(sweep, "Kira3", "collector_gleam", {-150, -76}).node();
    pop.AnimeItem = sweep;
}

void addResult(CleanPop& pop) {
    Node& result = pop.PopItems->addChild("CompItem");
    ui::panel(result, "Window", "ui_window", {}, {580, 660});
    ui::titlePill(result, "All collected!", {0, 330}, 360);
    Node& water = ui::showcase(result, "Showcase", {0, 152}, {520, 256});
    addHoppingMachine(water, {130, -100});
    ui::picture(water, "Coins", "heart_coin_heap", {-126, -40}, 1.4f);
    // Periods of 1.2 and 0.9 keep the two sparkles out of step; they meet again after 3.6, three
    // pulses of one and four of the other.
    addTwinkle(water, {-210, 60}, 1.2f);
    addTwinkle(water, {-60, 84}, 0.9f);

    pop.SmoneyText2 = addCoinLine(result, "Item1", "Collected", -34, palette::foam);
    pop.PlusSmoneyText = addCoinLine(result, "Item2", "+50% bonus", -126, Color::hex(0xFFF6C9));
    // addCoinLine answers with the amount's text, so the whole lines are looked up by name. The
    // names must match those passed in the two calls above.
    pop.Item1 = result.at("Item1");
    pop.Item2 = result.at("Item2");
    // Wraps the button in a node of its own, so that it can be revealed as a third item like the
    // two lines.
    pop.Item3 = result.addChild("Item3", {0, -252});
    pop.CloseButton2 = ui::button(*pop.Item3, "CloseButton2", "OK", {}, {240, 82});
    pop.CompItem = result;
}

} // namespace

SMoneyHintPop& SMoneyHintPop::build(Node& parent) {
    auto& pop = ui::addPop<SMoneyHintPop>(parent, "SMoneyHintPop");
    pop.ImageBase = ui::panel(*pop.PopItems, "ImageBase", "ui_window", {0, 140}, {560, 370}).node();
    pop.ImageCG = ui::showcase(*pop.ImageBase, "Showcase", {}, {516, 326}).addChild("ImageCG");
    // Both pictures are built at the same place, one over the other, so one has to be hidden while
    // the other is shown. Their order in Images is training, then sales.
    pop.Images = {addTrainingPicture(*pop.ImageCG), addSalesPicture(*pop.ImageCG)};
    pop.ImageBase->hide();
    ui::addMessageBox(pop, {0, -180});
    return pop;
}

CleanPop& CleanPop::build(Node& parent, SmoneyManager& coins) {
    auto& pop = ui::addPop<CleanPop>(parent, "CleanPop");
    pop.smoneyManager = coins;
    // The three pages lie over one another in PopItems, and none is hidden by these helpers.
    // DefItem, AnimeItem and CompItem are the handles for switching between them.
    addOffer(pop);
    addSweep(pop);
    addResult(pop);
    return pop;
}

CleanTutorialPop& CleanTutorialPop::build(Node& parent, Node& cleanButton) {
    auto& pop = ui::addPop<CleanTutorialPop>(parent, "CleanTutorialPop");
    // This is the real button in the HUD. ButtonImg below is a likeness made by the same helper,
    // so the two keep the same look.
    pop.CleanButton = cleanButton;
    pop.CleanImage = ui::panel(*pop.PopItems, "CleanImage", "ui_window", {0, 270}, {562, 304}).node();
    addMachineScene(*pop.CleanImage, {});

    pop.ButtonImg = addCollectorButton(*pop.PopItems, "ButtonImg", {});
    ui::addArrow(pop, *pop.ButtonImg, {48, 0});
    // The arrow stands 48 to the right of the likeness, hence the quarter turn. It has to follow
    // addArrow, which supplies pop.Arrow.
    pop.Arrow->setRotation(-90.0f);
    ui::addMessageBox(pop, {0, -10});
    return pop;
}

} // namespace kelp
