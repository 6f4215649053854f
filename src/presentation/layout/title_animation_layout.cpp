/*
 * Builds the moving aquarium behind the title: the water with its plants, bubbles and glints, the
 * animals, and the dark hall with visitors watching. Handles to whatever moves later are stored in
 * the animation component, so that component is created before the parts are added. The tank and
 * the hall are siblings under one root, and the tank alone is clipped. Several loops pair arrays
 * by index, so their orders have to agree.
 */
#include "presentation/title_animation.h"

#include "engine/render/masks.h"
#include "floor/fish.h"
#include "management/animal_pictures.h"
#include "presentation/title_drifts.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// Where an animal of the school starts, and the scale of its sprite.
struct Place {
    Vec2 at;
    float scale;
};

// In the order of `fishTypes`. Those that cross the tank keep out of the shark's lane and mostly clear of the logo.
constexpr std::array<Place, TitleAnimationManager::fishTypes.size()> schoolPlaces{{
    {{248, -72}, 0.95f},  // footballfish
    {{-222, 200}, 1.0f},  // sea nettle
    {{-128, -214}, 0.9f}, // urchin
    {{196, -148}, 1.0f},  // clownfish
    {{-168, -52}, 1.15f}, // sea goldie
    {{62, -196}, 0.95f},  // spider crab
    {{-46, -228}, 0.9f},  // bat star
    {{86, -96}, 1.1f},    // cowfish
    {{244, 214}, 1.0f},   // blubber jelly
    {{-62, -130}, 1.0f},  // puffer
    {{176, 150}, 1.0f},   // lion's mane
    {{-120, 140}, 1.1f},  // tuna
    {{60, -22}, 1.15f},   // blue tang
    {{300, 506}, 1.0f},   // mahi-mahi
    {{330, -56}, 1.1f},   // cardinal
    {{-260, 8}, 1.0f},    // alfonsino
    {{230, 204}, 0.62f},  // manta ray
}};

Fish& addAnimal(Node& tank, Place place) {
    Fish& fish = Fish::build(tank);
    fish.node().setPosition(place.at);
    // The scale goes on the sprite and the position on the fish's own node, which keeps its scale.
    fish.MySprite->setScale(place.scale);
    return fish;
}

// It starts where its first move would have begun at the speed of its last.
Node& addDrifter(Node& parent, const char* name, const char* sprite, const title::Drift& path, float scale) {
    const auto& first = path.moves.front();
    const auto& last = path.moves.back();
    // The speed of the last move is its distance, measured from the target before it, over its
    // duration. If that move covers 30 in 3 seconds the speed is 10, and a first move of 2 seconds
    // towards x = 50 starts at x = 30. The path therefore needs at least two moves, and the last
    // one must take some time.
    const Vec2 velocity = (last.target - path.moves[path.moves.size() - 2].target) / (last.end - last.begin);
    Node& node = ui::picture(parent, name, sprite, first.target - velocity * (first.end - first.begin), scale).node();
    // Invisible at first, so whatever plays the path also has to raise the alpha.
    node.setAlpha(0.0f);
    return node;
}

void addWater(TitleAnimationManager& animation, Node& tank) {
    ui::picture(tank, "Sea", "title_sea");
    // The return type is spelled out because a lambda would otherwise return the node by value.
    const auto shaft = [&](const char* name, float x, float degrees) -> Node& {
        Node& node = ui::picture(tank, name, "title_shaft", {x, 760}).node();
        node.setRotation(degrees);
        return node;
    };
    animation.Light1 = shaft("Light1", -90, -13);
    animation.Light2 = shaft("Light2", 90, 12);
    animation.Light3 = shaft("Light3", 0, 0);

    animation.Acce6 = ui::picture(tank, "Acce6", "title_kelp_tall", {-272, -190}).node();
    animation.Acce2 = ui::picture(tank, "Acce2", "title_kelp", {280, -180}).node();
    animation.Acce3 = ui::picture(tank, "Acce3", "title_grass", {-196, -196}).node();
    // Added after the kelp and the grass, so it covers their lower ends.
    ui::picture(tank, "Reef", "title_reef");

    Node& surface = tank.addChild("Drifters");
    // Bubbles and glints get a sorting layer of their own, so their depth doesn't depend on being
    // added before the animals.
    surface.setSorting(layer::TankItems2);
    // `bubbleDrifts` needs a path for each bubble. The scales repeat after four: 0.45, 0.65, 0.85
    // and 1.05.
    for (std::size_t i = 0; i < animation.Babbles.size(); ++i)
        animation.Babbles[i] = addDrifter(surface, "Babble", "ui_bubble", title::bubbleDrifts[i],
                                          0.45f + 0.2f * static_cast<float>(i % 4));
    for (std::size_t i = 0; i < animation.Kiras.size(); ++i)
        animation.Kiras[i] = addDrifter(surface, "Kira", "ui_sparkle", title::glintDrifts[i], 0.8f);
}

void addAnimals(TitleAnimationManager& animation, Node& tank) {
    // These three begin at the origin, unlike the school, whose places are listed above.
    animation.Fish1 = addAnimal(tank, {{}, 1.0f});
    animation.Fish3 = addAnimal(tank, {{}, 1.1f});
    animation.Fish4 = addAnimal(tank, {{}, 1.5f});
    animation.Fish4->setMovableArea({-90, -60, 280, 100});
    // One index links the type, the place and the handle. The table of places takes its size from
    // `fishTypes`, so a new type without a place still compiles but gets a scale of 0 and can't be
    // seen.
    for (std::size_t i = 0; i < schoolPlaces.size(); ++i) {
        Fish& fish = addAnimal(tank, schoolPlaces[i]);
        // Types above the base are animals of the main tank, numbered from it: the base plus 3 is
        // giant 3. They get their sprite here, while the rest keep the one they were built with.
        if (const int giant = TitleAnimationManager::fishTypes[i] - TitleAnimationManager::mainTankBase; giant > 0)
            fish.MySprite->get<Image>().setSprite(mainTankAnimalSprite(giant));
        animation.Fishes[i] = fish;
    }
}

void addHall(TitleAnimationManager& animation, Node& hall) {
    ui::picture(hall, "Frame", "title_frame");
    ui::picture(hall, "Floor", "title_floor");
    animation.Shadow = hall.addChild("Shadow", {0, -452});
    // The flattening sits on the parent, so ShadowHontai can be moved or turned inside it and
    // still look as if it lay on the floor.
    animation.Shadow->setScale({0.82f, 0.44f});
    animation.ShadowHontai = ui::picture(*animation.Shadow, "ShadowHontai", "title_ripples").node();

    struct Watcher {
        int visitor;
        Vec2 feet;
    };
    constexpr Watcher watchers[] = {{33, {-388, -350}}, {12, {-262, -346}}, {19, {-204, -352}}, {2, {-146, -346}},
                                    {18, {150, -352}},  {43, {206, -346}},  {21, {266, -352}},  {16, {384, -348}}};
    for (const auto& [visitor, feet] : watchers) {
        ui::panel(hall, "Shade", "ui_circle", feet, {58, 14}, palette::navy.withAlpha(0.45f));
        Image& figure = ui::picture(hall, "Visitor", fmt::format("hito-{}-d", visitor), {}, 1.4f);
        // At a scale of 1.4, 0.7 of the height is half the figure. A sprite 100 high has its
        // middle 70 - 3 = 67 above the feet, so it dips slightly into its shade.
        figure.node().setPosition(feet + Vec2{0, figure.sprite().height() * 0.7f - 3});
        figure.setColor(Color::hex(0xC4D6F5));
    }
}

} // namespace

TitleAnimationManager& TitleAnimationManager::build(Node& scene) {
    Node& root = scene.addChild("TitleAnimation");
    auto& animation = root.add<TitleAnimationManager>();

    // In a wide window the animals vanish behind the pillars.
    Node& tank = root.addChild("Tank", {}, {860, 1500});
    tank.add<Clip>();
    addWater(animation, tank);
    addAnimals(animation, tank);

    Node& hall = root.addChild("Hall");
    // The hall is drawn in front of the tank, and as a sibling it escapes the tank's clipping.
    hall.setSorting(layer::TankFront);
    addHall(animation, hall);
    return animation;
}

} // namespace kelp
