/*
 * Paints the eight pictures of the opening story, each by a function that fills an empty node. A
 * picture starts with its backdrop and adds animals, visitors, the guide and small effects through
 * shared helpers, which also set them moving. Within a picture the order of the calls matters,
 * since nodes added later are drawn over earlier ones. The table at the end fixes the order in
 * which the story refers to the pictures.
 */
#include "presentation/layout/story_pictures.h"

#include "management/animal_pictures.h"
#include "presentation/fish_image.h"
#include "ui/widgets.h"

namespace kelp::story {

namespace {

// A negative scale faces right.
struct Animal {
    int id;
    Vec2 at;
    float scale;
};

// `frame` is 'a' from the side, 'd' from behind or 'f' from the front.
struct Visitor {
    int id;
    char frame;
    // The point on the ground under the figure, not the middle of its sprite.
    Vec2 feet;
    float scale;
};

// Neighbours get different periods, so that they do not move as one.
float periodAt(Vec2 at) {
    // The result lies from 2 up to just below 3.25 seconds. For the balloons at {236, -40} the sum
    // is 196, the remainder 96, and the period 2 + 96 / 80 = 3.2. Places whose sums leave the same
    // remainder do move in step.
    return 2.0f + std::fmod(std::abs(at.x + at.y), 100.0f) / 80.0f;
}

// Returns the node so that a caller can still turn it, as the papers in the office are.
Node& addFloating(Node& picture, std::string_view sprite, Vec2 at, float scale = 1.0f) {
    Node& node = ui::picture(picture, "Floating", sprite, at, scale).node();
    ui::keepBobbing(node, {0, 10}, periodAt(at));
    return node;
}

void addSwimmers(Node& picture, std::initializer_list<Animal> animals) {
    for (const auto& [id, at, scale] : animals) {
        // No sprite is named here, because the animal's look is chosen through FishImage by its
        // id. Only the size of the scale is used, as its sign stands for the direction.
        Image& image = ui::picture(picture, "Animal", "", at, std::abs(scale));
        image.flipX = scale < 0;
        auto& fish = image.node().add<FishImage>();
        // The image is handed over before SetType, which gets nothing but the id.
        fish.image = image;
        fish.SetType(id);
        // The sideways part follows the direction the animal faces: a scale of 1.6 gives -9.6, to
        // the left, and -1.4 gives 8.4, to the right.
        ui::keepBobbing(image.node(), {scale * -6, 7}, periodAt(at) * 1.4f);
    }
}

void addVisitors(Node& picture, std::initializer_list<Visitor> visitors, bool areHopping = false) {
    for (const auto& [id, frame, feet, scale] : visitors) {
        // Added before the figure, so that it lies under the feet.
        ui::panel(picture, "Shade", "ui_circle", feet, Vec2{40, 10} * scale, palette::navy.withAlpha(0.22f));
        Image& figure = ui::picture(picture, "Visitor", fmt::format("hito-{}-{}", id, frame), {}, scale);
        // The height is known only once the sprite is set, so the figure is placed in a second
        // step. Its middle goes half its height above the feet, less 2 so that it sinks slightly
        // into the shade. A sprite 100 high at scale 1.2 is raised by (50 - 2) * 1.2 = 57.6.
        figure.node().setPosition(feet + Vec2{0, (figure.sprite().height() / 2 - 2) * scale});
        // A quarter of the usual period makes quick hops, between 0.5 and about 0.8 seconds.
        if (areHopping)
            ui::keepBobbing(figure.node(), {0, 4 * scale}, periodAt(feet) / 4);
    }
}

// `feet` is used directly as the picture's position, without the lift that visitors get.
void addGuide(Node& picture, std::string_view pose, Vec2 feet, float scale = 1.0f) {
    ui::keepPulsing(ui::picture(picture, "Guide", pose, feet, scale).node(), 1.012f, 2.2f);
}

void addSparkles(Node& picture, std::initializer_list<Vec2> places) {
    for (const Vec2 at : places)
        ui::keepPulsing(ui::picture(picture, "Sparkle", "ui_sparkle", at, 0.6f).node(), 1.8f, periodAt(at) / 2);
}

void grandOpening(Node& picture) {
    ui::picture(picture, "Backdrop", "story_opening");
    ui::picture(picture, "Sign", "logo", {0, 16}, 0.46f);
    addFloating(picture, "story_balloons", {236, -40});
    // Listed from the back to the front: the feet move down and the scale grows, so nearer
    // visitors overlap those behind them. Keep this order when adding one.
    addVisitors(picture,
                {{12, 'd', {150, -196}, 1.15f},
                 {33, 'd', {206, -204}, 1.2f},
                 {2, 'd', {84, -232}, 1.3f},
                 {19, 'd', {138, -254}, 1.4f},
                 {5, 'a', {250, -274}, 1.45f},
                 {18, 'f', {76, -326}, 1.65f},
                 {43, 'f', {170, -338}, 1.7f}},
                true);
    addGuide(picture, "guide_welcome", {-150, -342}, 0.92f);
}

void emptyOffice(Node& picture) {
    ui::picture(picture, "Backdrop", "story_office");
    // The outline comes before the desk, which covers it where the two overlap.
    ui::keepPulsing(ui::picture(picture, "Outline", "story_missing_director", {96, -74}).node(), 1.04f, 0.9f);
    ui::picture(picture, "Desk", "story_desk");
    addSwimmers(picture, {{3, {222, -36}, 0.75f}});
    // Naming the pair in the first entry settles the type of the list, so the others can be bare
    // braces.
    for (const auto& [at, tilt] : {std::pair{Vec2{-40, 214}, 24.0f}, {{-18, 90}, -32.0f}, {{216, 120}, 14.0f}})
        addFloating(picture, "story_paper", at).setRotation(tilt);
    addGuide(picture, "guide_shock", {-160, -336});
}

void fishing(Node& picture) {
    ui::picture(picture, "Backdrop", "story_sea");
    // The guide and the hull share a node, so they rock as one. The hull is added after the guide
    // and hides her lower part, and the waves come after both to cover the hull's foot.
    Node& boat = picture.addChild("Boat", {-118, 44});
    ui::picture(boat, "Guide", "guide_fishing", {0, 8}, 0.78f);
    ui::picture(boat, "Hull", "story_boat");
    ui::keepBobbing(boat, {0, 6}, 2.8f);
    ui::picture(picture, "Waves", "story_waves");
    addSwimmers(picture, {{2, {206, -128}, 1.6f},
                          {4, {24, -110}, -1.4f},
                          {3, {-150, -84}, -1.3f},
                          {10, {-96, -196}, -1.4f},
                          {6, {-222, -168}, 1.1f},
                          {11, {126, -224}, 1.3f},
                          {12, {10, -314}, 1.2f}});
}

void feeding(Node& picture) {
    ui::picture(picture, "Backdrop", "story_feeding");
    addSwimmers(picture, {{1, {-20, 30}, -1.8f},
                          {2, {150, 6}, 1.8f},
                          {3, {40, -84}, -1.5f},
                          {7, {172, -112}, 1.3f},
                          {8, {-46, -160}, 1.2f}});
    for (const Vec2 at : {Vec2{-70, 66}, Vec2{214, 56}, Vec2{-6, -40}})
        addFloating(picture, "story_level_up", at);
    addSparkles(picture, {{96, 50}, {226, -44}, {104, -58}});
    addGuide(picture, "guide_feeding", {-172, 8}, 0.94f);
}

void giftShop(Node& picture) {
    ui::picture(picture, "Backdrop", "story_shop");
    // Soft toys and models.
    const auto shelve = [&](const Sprite& toy, float x, float shelf) {
        Image& image = ui::picture(picture, "Toy", "");
        // Has to run before the scale is read below, because fitting the toy into its 100 by 76
        // space is what sets it.
        ui::fitPicture(image, toy, {100, 76}, 1.6f);
        const Rect box = toy.rect();
        const float scale = image.node().scale().x;
        // Sprites need not be centred on their origin, so the offset of the box is taken out on
        // both axes. The toy's bottom edge ends up 3 below `shelf`. With a bottom of -40 and a
        // scale of 0.5 on the shelf at 122, y is 122 + 20 - 3 = 139, and the edge is at 119.
        image.node().setPosition({x - box.center().x * scale, shelf - box.bottom() * scale - 3});
    };
    for (float x = -204; const int giant : {1, 4, 6, 14, 27})
        shelve(mainTankAnimalSprite(giant), std::exchange(x, x + 102), 122);
    addSwimmers(picture, {{1, {-186, -96}, -1.2f}, {4, {-84, -66}, 1.1f}, {3, {-110, -132}, 1.0f}});
    addSparkles(picture, {{-252, -4}, {-18, -20}, {-40, -176}, {240, 190}});
    addGuide(picture, "guide_gift", {146, -340});
}

void smilingVisitors(Node& picture) {
    ui::picture(picture, "Backdrop", "story_tunnel");
    // Added ahead of the other animals and the visitors, so it passes behind them.
    ui::keepBobbing(ui::picture(picture, "WhaleShark", "ジンベエザメz", {0, 214}, 1.2f).node(), {-14, 8}, 5.0f);
    addSwimmers(picture, {{6, {-214, 86}, 1.2f}, {31, {226, 62}, 1.2f}, {2, {-64, 82}, 1.2f}, {3, {96, 96}, 1.1f}});
    // A back row of four, then a front row of three, larger and standing in the gaps.
    addVisitors(picture,
                {{9, 'f', {-200, -232}, 2.0f},
                 {4, 'f', {-66, -222}, 2.0f},
                 {1, 'f', {66, -222}, 2.0f},
                 {8, 'f', {204, -232}, 2.0f},
                 {19, 'f', {-136, -334}, 2.4f},
                 {18, 'f', {0, -340}, 2.4f},
                 {17, 'f', {138, -334}, 2.4f}},
                true);
    for (const Vec2 at : {Vec2{-138, -34}, Vec2{0, -14}, Vec2{136, -34}})
        addFloating(picture, "icon_heart", at, 1.25f);
}

void success(Node& picture) {
    ui::picture(picture, "Backdrop", "story_night");
    const auto firework = [&](Vec2 at, float scale, Color color) {
        Image& burst = ui::picture(picture, "Firework", "story_firework", at, scale);
        burst.setColor(color);
        // The position sets the pace here too: the first burst has the sum 72, so 2.9 / 1.6, or
        // about 1.8 seconds.
        ui::keepPulsing(burst.node(), 1.18f, periodAt(at) / 1.6f);
    };
    firework({-190, 262}, 1.0f, palette::yellow);
    firework({196, 280}, 0.85f, Color::hex(0xFF8FB5));
    firework({70, 322}, 0.45f, Color::hex(0x9CF0F5));
    firework({-244, 150}, 0.42f, Color::hex(0xC5A8FF));
    ui::picture(picture, "Sign", "logo", {0, 16}, 0.46f);
    addVisitors(picture,
                {{27, 'f', {-240, -216}, 1.2f},
                 {30, 'f', {-178, -206}, 1.2f},
                 {13, 'f', {-122, -222}, 1.25f},
                 {44, 'f', {124, -222}, 1.25f},
                 {7, 'f', {182, -206}, 1.2f},
                 {39, 'f', {242, -216}, 1.2f},
                 {15, 'f', {-236, -330}, 1.65f},
                 {21, 'f', {-154, -342}, 1.7f},
                 {10, 'f', {154, -342}, 1.7f},
                 {16, 'f', {236, -330}, 1.65f}},
                true);
    addGuide(picture, "guide_trophy", {0, -346}, 0.9f);
}

void onlyAnimal(Node& picture) {
    ui::picture(picture, "Backdrop", "story_hall");
    addSwimmers(picture, {{1, {84, -6}, 1.9f}});
    addGuide(picture, "guide_sheepish", {-166, -338});
}

} // namespace

// OpeningPop refers to these by index: 0 and 1 by number, and 2 to 7 counted on from the first
// duty. A new picture in between shifts those after it, and whichever comes last carries the
// speech bubble. The `extern` in the header gives this constant external linkage, which it would
// not have by itself.
const std::array<void (*)(Node&), 8> pictures{grandOpening, emptyOffice,     fishing, feeding,
                                              giftShop,     smilingVisitors, success, onlyAnimal};

} // namespace kelp::story
