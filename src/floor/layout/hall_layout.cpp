#include "floor/floor_object_manager.h"

#include "floor/floor_effects.h"
#include "frame/scroll.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// Wider than any window is likely to be; beyond it the camera's navy shows.
constexpr float hallWidth = 3200.0f;
// The walls that close the hall at either side begin here.
constexpr float sideWallX = 372.0f;

Node& tiled(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    Image& image = ui::panel(parent, std::move(name), sprite, at, size);
    image.mode = Image::Mode::Tile;
    return image.node();
}

// Its origin lies up to one period above the middle of the screen.
Node& addFloor(Node& content) {
    constexpr float period = FloorObjectManager::backgroundPeriod;
    Node& floor = content.addChild("BG");
    const Vec2 centre{0, -period / 2};
    tiled(floor, "Tiles", "hall_floor", centre, {800, period * 3});
    for (const float side : {-1.0f, 1.0f})
        tiled(floor, "SideWall", "hall_side", centre + Vec2{side * (sideWallX + 80), -60}, {160, period * 3})
            .setScaleX(side);
    return floor;
}

void addBackWall(Node& content) {
    Node& wall = content.addChild("BackWall", FloorObjectManager::mainTankPlace);
    ui::rectangle(wall, "Paint", {0, 1000}, {hallWidth, 2000}, palette::navy);
    for (const float side : {-1.0f, 1.0f})
        tiled(wall, "Pillar", "hall_pillar", {side * 353, 900}, {66, 1800}).setScaleX(side);
    tiled(wall, "Skirting", "hall_skirting", {0, -22}, {sideWallX * 2 + 28, 64});
}

// A shallow pool in which something stirs now and then.
void addTouchPool(Node& entrance, Vec2 at) {
    Node& pool = ui::picture(entrance, "TouchPool", "hall_pool", at).node();
    WaveEffect& ripple = WaveEffect::build(pool, {-14, 8});
    Sequence(pool).wait(2.5f).call([&ripple] { ripple.StartAnimation(); }).loopForever();
}

// Its origin is 55 above the last row of tanks. Visitors come and go along its middle.
Node& addEntrance(Node& content) {
    Node& entrance = content.addChild("Entrance", {0, -50});
    tiled(entrance, "Lobby", "hall_lobby", {0, -830}, {sideWallX * 2, 1240});
    tiled(entrance, "Step", "hall_step", {0, -210}, {sideWallX * 2, 24});
    tiled(entrance, "Carpet", "hall_carpet", {0, -836}, {132, 1240});
    ui::picture(entrance, "Emblem", "hall_emblem", {0, -290});
    for (const float side : {-1.0f, 1.0f}) {
        ui::picture(entrance, "Planter", "hall_planter", {side * 348, -300}).flipX = side > 0;
        ui::picture(entrance, "Rope", "hall_rope", {side * 80, -420});
        ui::picture(entrance, "Bench", "hall_bench", {side * 196, -560}).flipX = side < 0;
    }
    ui::picture(entrance, "Desk", "hall_desk", {-196, -436});
    addTouchPool(entrance, {186, -386});
    return entrance;
}

} // namespace

FloorObjectManager& FloorObjectManager::build(Node& parent) {
    Node& root = parent.addChild("LowerFloor");
    auto& hall = root.add<FloorObjectManager>();

    Node& scroller = ui::touchArea(root, "Scroller");
    scroller.setSorting(layer::Background);
    hall.scroll = scroller.add<Scroll>();
    hall.MovableItems = hall.scroll->targetObj = root.addChild("MovableItems");
    // Far enough down to show the deck above the main tank.
    hall.scroll->MIN_Y = -780.0f;
    hall.scroll->OUTER_Y = 100.0f;

    hall.BG = addFloor(*hall.MovableItems);
    addBackWall(*hall.MovableItems);
    hall.Entrance = addEntrance(*hall.MovableItems);
    return hall;
}

} // namespace kelp
