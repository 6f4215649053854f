/*
 * Builds the node tree of the main tank and fills the handles that BigTankManager works with.
 * build() makes the root in the hall and adds the inside, which is clipped to the glass, then the
 * locked look and the frame, both outside that clip. Pieces that depend on theme or progress are
 * made once here and later shown or hidden. showAnimeController, presentBox, presentPop and
 * unrelPop are not filled here, and presentPop is needed by the first frame.
 */
#include "main_tank/big_tank.h"

#include "engine/render/masks.h"
#include "floor/floor_effects.h"
#include "floor/floor_object_manager.h"
#include "frame/scroll.h"
#include "main_tank/bubbles.h"
#include "main_tank/population.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// The backdrops are drawn about this height.
constexpr float baseY = 1000.5f;

// The foreground of a theme hides the animals at the back, but not those that walk on the sand.
constexpr int foregroundOrder = 10;

// The wider gap is where the present box lands.
constexpr float accessoryXs[] = {-228.0f, -66.0f, 216.0f};

Node& addSnowfall(Node& parent) {
    Node& snow = parent.addChild("item1_1");
    // In the water and above it.
    for (const float y : {280.0f, 820.0f})
        SnowAnimation::build(snow).node().setY(y);
    // SetTheme() shows it with SP8, and the fireflies with SP7.
    snow.hide();
    return snow;
}

Node& addFireflies(Node& parent) {
    Node& swarm = parent.addChild("item1_2");
    for (int count = 0; count < 18; ++count) {
        const Vec2 at{randomFloat(-300.0f, 300.0f), randomFloat(60.0f, 520.0f)};
        Node& fly = ui::picture(swarm, "Firefly", "main_tank_firefly", at).node();
        // Each firefly draws its own reach and times, so the swarm does not move in step.
        ui::keepBobbing(fly, {randomFloat(-40.0f, 40.0f), randomFloat(15.0f, 50.0f)}, randomFloat(5.0f, 9.0f));
        ui::keepPulsing(fly, 0.35f, randomFloat(1.8f, 3.6f));
    }
    swarm.hide();
    return swarm;
}

Node& addSwayingKelp(Node& parent) {
    Node& bed = parent.addChild("item2");
    constexpr std::pair<Vec2, float> plants[] = {
        {{-290, 40}, 1.0f}, {{-232, 52}, 0.68f}, {{176, 62}, 0.5f}, {{246, 50}, 0.8f}, {{300, 34}, 1.08f}};
    for (const auto& [at, size] : plants) {
        Node& plant = ui::picture(bed, "Kelp", "main_tank_kelp", at, size).node();
        // Larger plants sway more slowly: 2.8 seconds a swing at size 0.5, about 3.7 at 1.08.
        const float time = 2.0f + 1.6f * size;
        // The second swing ends at -2.5, where the first begins, so the loop closes without a
        // jump.
        Sequence(plant)
            .append(rotateTo(plant, 2.5f, time).from(-2.5f).ease(Ease::InOutQuad))
            .append(rotateTo(plant, -2.5f, time).ease(Ease::InOutQuad))
            .loopForever();
    }
    return bed;
}

void addInside(BigTankManager& tank) {
    Node& inside = tank.node().addChild("Inside", {}, BigTankManager::glass.size());
    // With the pivot at the middle of the foot, the node covers the same area as glass: x from
    // -320 to 320 and y from 0 to 1180.
    inside.setPivot({0.5f, 0.0f});
    inside.add<Clip>();
    tank.Inside = inside;

    tank.scenery.addPieces(inside.addChild("Scenery"));
    tank.scenery[SceneryPiece::Base].node().setY(baseY);
    tank.scenery[SceneryPiece::item3_2].node().setSorting(layer::BigTankFish2, foregroundOrder);
    tank.scenery[SceneryPiece::item4].node().setSorting(layer::BigTankFish2, foregroundOrder);
    tank.item2 = addSwayingKelp(inside);
    tank.item2_2 = ui::picture(inside, "item2_2", "main_tank_surface");
    tank.Filter = ui::picture(inside, "Filter", "main_tank_light");
    tank.item1_1 = addSnowfall(inside);
    tank.item1_2 = addFireflies(inside);

    tank.AcceArea = inside.addChild("AcceArea", {0, 30});
    // One above the foreground in the same layer, so that accessories stand in front of it.
    tank.AcceArea->setSorting(layer::BigTankFish2, foregroundOrder + 1);
    // Only x is settled here; drawAccessories() supplies the picture and the y.
    for (std::size_t slot = 0; slot < tank.Acces.size(); ++slot)
        tank.Acces[slot] = ui::picture(*tank.AcceArea, "Acce", "", {accessoryXs[slot], 0});

    tank.FishField1 = inside.addChild("FishField1");
    // Sits on FishField1, so SetTheme() hides the animals for SHOW1 along with that node.
    tank.fc1 = tank.FishField1->add<BFishContainer>();
    tank.BubbleAnime = inside.addChild("BubbleAnime");
    tank.BubbleAnime->setSorting(layer::BigTankFish4, 1);
    tank.BubbleAnime->add<BigTankBubble>();
    tank.ShowAnime = inside.addChild("ShowAnime");
    tank.ShowAnime->hide();
}

// Kept dark and quiet, so that a new player's eye goes to the one small tank that is lit.
void addLockedLook(BigTankManager& tank) {
    const Rect glass = BigTankManager::glass;
    tank.Unlit =
        ui::rectangle(tank.node(), "Unlit", glass.center(), glass.size(), Color::hex(0x0C2470).withAlpha(0.74f)).node();
    // Order in this layer: darkness 50, frame 60, ropes and sign 70, so that the last two keep
    // their colours.
    tank.Unlit->setSorting(layer::BigTankFront, 50);

    Node& barrier = tank.node().addChild("UnrelObj", {0, -30});
    barrier.setSorting(layer::BigTankFront, 70);
    ui::picture(barrier, "Ropes", "main_tank_ropes");
    Node& sign = ui::pictureButton(barrier, "UnrelObj_Button", "main_tank_sign", {0, 76});
    ui::picture(sign, "Lock", "icon_lock", {-80, 0}, 0.8f);
    ui::label(sign, "Title", "Main Tank", {24, 13}, {160, 34}, ui::Font(26, palette::white));
    ui::label(sign, "Note", "Opening soon!", {24, -15}, {160, 26}, ui::Font(18, palette::sky));
    // Init() shows it if the tank is closed and the tutorial flag is not 0.
    barrier.hide();
    tank.UnrelObj = barrier;
    tank.UnrelObj_Button = sign;
}

} // namespace

BigTankManager& BigTankManager::build(const FloorObjectManager& hall) {
    Node& root = hall.MovableItems->addChild("BigTank", FloorObjectManager::mainTankPlace);
    root.setSorting(layer::BigTankBack);
    auto& tank = root.add<BigTankManager>();
    // moveFloor() moves this parent of the tank's root, so the tank shifts with the whole floor.
    tank.FloorObj = hall.MovableItems;
    tank.Scroller = hall.scroll->node();

    addInside(tank);
    addLockedLook(tank);
    // In front of the curtain.
    Node& frame = root.addChild("Frame");
    frame.setSorting(layer::BigTankFront, 60);
    for (const char* part : {"main_tank_pillars", "main_tank_plinth", "main_tank_header"})
        ui::picture(frame, "Part", part);
    tank.OL = ui::picture(frame, "OL", "main_tank_footlights").node();
    return tank;
}

} // namespace kelp
