#include "engine/animation/animation_player.h"
#include "engine/input/box_trigger.h"
#include "fishing/field_effects.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_rod.h"
#include "fishing/golden_boot.h"
#include "frame/debug_build.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

// On the layer BG. The animals that swim have the orders 10 to 21.
constexpr int skyOrder = 1;
constexpr int bootOrder = 5;
constexpr int boatOrder = 30;
constexpr int frontWaveOrder = 35;

// The boat is drawn about the hook, which hangs over the middle of the hull: so the boat turns in its own length. The
// angler sits aft of it, where the hands hold the rod, and the tub stands forward.
constexpr Vec2 hookSetAt{62.0f, 82.0f};
constexpr Vec2 rodSetAt{-hookSetAt.x, 46.0f};
// The hull's picture has its origin under the bow.
constexpr float hullMiddle = -113.0f;

// Every other copy of the scenery is mirrored, so that they join.
constexpr float sceneryWidth = 840.0f;
constexpr int sceneryCopiesAside = 2;

Image& addStrip(Node& parent, const char* name, Vec2 at, Vec2 size, int order) {
    Image& strip = ui::panel(parent, name, "", at, size);
    strip.mode = Image::Mode::Tile;
    strip.node().setSorting(layer::BG, order);
    return strip;
}

// The hook rests at world y 418: above the height at which the golden boot flies off, and low enough to reach the boot
// on the sea bed.
Node& addRodSet(Node& parent, const char* name, std::string_view kind) {
    Node& set = parent.addChild(name);
    ui::picture(set, "RodSprite", fmt::format("fishing_rod_{}", kind));
    Node& hookSet = set.addChild("HookSet", hookSetAt);

    Node& line = ui::rectangle(hookSet, "Line", {0.0f, 10.0f}, {2.0f, 17.0f}, palette::navy).node();
    Node& white = ui::rectangle(line, "White", {}, line.size(), palette::white).node();
    line.setPivot({0.5f, 1.0f});
    white.setPivot(line.pivot());
    white.hide();

    Node& hook = hookSet.addChild("Hook", {0.0f, -9.739995f});
    hook.add<BoxTrigger>(Rect::centered({0.0f, -8.0f}, {24.0f, 28.0f})).setEnabled(false);
    Node& light = ui::picture(hook, "Light", "fishing_hook_light", {0.0f, -6.0f}).node();
    light.setSorting(layer::Background);
    light.add<HookLight>();
    light.hide();
    ui::picture(hook, "Picture", fmt::format("fishing_hook_{}", kind));
    return set;
}

FishingRod& addRod(Node& boat, Vec2 at) {
    Node& hands = boat.addChild("RodSet", at);
    auto& rod = hands.add<FishingRod>();
    rod.RodSet = hands;
    rod.Normal = addRodSet(hands, "Normal", "regular");
    rod.Gold = addRodSet(hands, "Gold", "golden");
    rod.Gold->hide();
    ui::picture(hands, "Hands", "fishing_hands");
    return rod;
}

} // namespace

FishingFieldManager& FishingFieldManager::build(Node& parent) {
    Node& field = parent.addChild("field");
    field.hide();
    field.setSorting(layer::BG);
    auto& fm = field.add<FishingFieldManager>();

    for (int copy = -sceneryCopiesAside; copy <= sceneryCopiesAside; ++copy) {
        Image& scenery = ui::picture(field, "Scenery", "", {sceneryWidth * static_cast<float>(copy), 0.0f});
        scenery.flipX = copy % 2 != 0;
        fm.BGSRs.emplace_back(scenery);
    }
    fm.Clouds = addStrip(field, "Clouds", {0.0f, 411.0f}, {4650.0f, 120.0f}, skyOrder);
    Node& waves = field.addChild("Waves", {0.0f, seaLevel + 260.0f});
    fm.Nami1 = addStrip(waves, "Nami1", {41.0f, -255.0f}, {4480.0f, 64.0f}, skyOrder);
    fm.Nami2 = addStrip(waves, "Nami2", {-10.0f, -260.0f}, {4480.0f, 64.0f}, frontWaveOrder);

    fm.boots = Boots::build(field);
    fm.FishField = field.addChild("FishField");

    // Within the boat, the catch is drawn on the layer BG: over the back of the tub and under everything else.
    Node& boat = field.addChild("Rod", {0.0f, seaLevel});
    boat.setSorting(layer::BG, boatOrder);
    boat.makeSortingGroup();
    fm.Rod = boat;
    Node& drawing = boat.addChild("Boat");
    fm.Boat = drawing;
    constexpr Vec2 tub{28.0f, 62.0f};
    constexpr float tubScale = 0.7f;
    fm.Bucket_Back = ui::picture(drawing, "Bucket_Back", "fishing_bucket_back", tub, tubScale).node();
    fm.Bucket_Back->setSorting(layer::Background);
    ui::picture(drawing, "Bucket", "fishing_bucket", tub, tubScale);
    constexpr float anglerX = rodSetAt.x - 30.0f;
    ui::keepBobbing(ui::picture(drawing, "Angler", "fishing_angler", {anglerX, 24.0f}).node(), {0.0f, -2.0f}, 2.5f);
    ui::picture(drawing, "Hull", "fishing_boat", {-hullMiddle, 0.0f});
    fm.OrlRotateObj = ui::picture(drawing, "Oar", "fishing_oar", {anglerX - 8.0f, 30.0f}).node();
    fm.fishingRod = addRod(drawing, rodSetAt);
    return fm;
}

Boots& Boots::build(Node& parent) {
    Node& root = parent.addChild("Boots", {14.0f, 0.0f});
    root.hide();
    root.setSorting(layer::BG, bootOrder);
    auto& boots = root.add<Boots>();
    boots.bc2d = root.add<BoxTrigger>(Rect::centered({}, {84.0f, 50.0f}));
    boots.Effect = ui::picture(root, "Effect", "fishing_boot_glow").node();
    ui::keepSpinning(*boots.Effect, 14.0f);
    boots.ItoSp = ui::rectangle(root, "ItoSp", {}, {2.0f, 1200.0f}, palette::cream.withAlpha(0.7f)).node();
    boots.ItoSp->setPivot({0.5f, 1.0f});
    boots.Hontai = ui::picture(root, "Hontai", "fishing_boot").node();
    return boots;
}

FishF& FishF::build(Node& parent) {
    const Template animal = [](Node& root) {
        auto& fish = root.add<FishF>();
        fish.bc2d = root.add<BoxTrigger>();
        fish.MainSpriteRenderer = ui::picture(root, "MySprite", "");
        fish.MySprite = fish.MainSpriteRenderer->node();
        fish.ssRootAnime_New = root.addChild("New").add<AnimationPlayer>("fishing_new:bob");
        fish.RankSr = ui::picture(root, "Rank", "", {}, 0.8f);
        fish.RankSr->node().hide();
        fish.testText = ui::label(root, "testText", "", {0.0f, -36.0f}, {}, ui::Font::outlined(16));
        fish.testText->node().setShown(isDebugBuild);
        fish.choosePace();
    };
    return parent.instantiate("FishF", animal).get<FishF>();
}

} // namespace kelp
