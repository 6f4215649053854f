/*
 * Builds the hint window for both locked features at once: the tank picture and the capsule
 * animation share one showcase, and SetType later shows one of them and moves the balloon to suit.
 * The nodes that setUp and SetType touch are kept as handles in the pop. stage1Obj is not set here
 * and has to be filled in before the fishing button is clicked.
 */
#include "main_tank/locked_hint_pop.h"

#include "management/animal_pictures.h"
#include "ui/animated_widgets.h"
#include "ui/pop_layout.h"

namespace kelp {

BTUnrelPop& BTUnrelPop::build(Node& parent) {
    auto& pop = ui::addPop<BTUnrelPop>(parent, "BTUnrelPop");
    // The capsule window opens it too.
    pop.node().setSorting(layer::Pop, 1);
    Node& body = ui::addWindow(pop, "Opening soon", {560, 560});
    ui::addCornerClose(pop);

    ui::showcase(body, "Showcase", {0, 84}, {500, 280});
    pop.TankImage = ui::picture(body, "TankImage", "main_tank_hint_tank", {106, 84}).node();
    // A child of the tank picture, so SetType hides both with one call.
    Image& dolphin = ui::picture(*pop.TankImage, "Dolphin", "", {0, 10});
    ui::fitPicture(dolphin, mainTankAnimalSprite(1), {184, 120});
    ui::keepBobbing(dolphin.node(), {0, 6}, 2.4f);
    pop.GachaImage = ui::runningAnimation(body, "GachaImage", "capsule_dx:idle", {120, -44});
    pop.GachaImage->setScale(0.52f);

    Node& balloon = ui::picture(body, "Fukidashi", "main_tank_hint_balloon", {0, 96}).node();
    ui::label(balloon, "Lead", "New kinds to go", {0, 46}, {170, 30}, ui::Font(20, palette::slate));
    // Left empty here; setUp writes the number.
    pop.CntText = ui::label(balloon, "CntText", "", {0, -16}, {120, 100}, ui::Font(80, palette::pink));
    pop.Fukidashi = balloon;

    ui::label(body, "Message", "Catch a new kind of animal to open the main tank and the DX Capsule machine!",
              {0, -108}, {490, 80}, ui::Font(23).wrapped());
    pop.FishingButton =
        ui::iconButton(body, "FishingButton", "icon_rod", "Go fishing", {0, -206}, {280, 78}, ui::ButtonColor::Yellow);
    return pop;
}

} // namespace kelp
