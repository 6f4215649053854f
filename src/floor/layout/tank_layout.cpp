#include "floor/tank_manager.h"

#include "engine/render/masks.h"
#include "floor/fish_container.h"
#include "floor/tank_decorations.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr Vec2 waterCenter{0.0f, 96.0f};
constexpr Vec2 smallWater{184.0f, 140.0f};

// Keeps the water alive: two sheets of light drift past each other and a few bubbles rise. It goes by the clock and not
// by tweens, so a tank that is off screen costs nothing.
class WaterMotion : public Component {
public:
    Handle<Node> farLight;
    Handle<Node> nearLight;
    std::vector<Handle<Node>> bubbles;

protected:
    void onWake() override { time = randomFloat(0.0f, 60.0f); }

    void onStep() override {
        time += frameSeconds;
        const float sway = static_cast<float>(std::sin(time * 0.6));
        farLight->setX(9.0f * sway);
        farLight->setAlpha(0.7f + 0.3f * sway);
        nearLight->setX(-9.0f * sway);
        nearLight->setAlpha(0.5f - 0.3f * sway);

        const Rect water = node().rect();
        double phase = time / 4.5;
        for (const Handle<Node>& bubble : bubbles) {
            const float rise = static_cast<float>(std::fmod(phase, 1.0));
            bubble->setPosition({water.right() - 17.0f + 4.0f * std::sin(rise * 11.0f), mix(-42.0f, 72.0f, rise)});
            bubble->setAlpha(rise * 6.0f);
            phase += 0.16;
        }
    }

private:
    double time = 0.0;
};

Image& onLayer(Node& parent, std::string name, std::string_view sprite, SortingLayer sortingLayer, int order = 0) {
    Image& image = ui::picture(parent, std::move(name), sprite);
    image.node().setSorting(sortingLayer, order);
    return image;
}

void addWater(TankManager& tank, Node& open) {
    Node& water = open.addChild("FishMask", waterCenter, smallWater);
    water.add<SpriteMask>();
    tank.FishMask = water;

    // Both are placed so that what lives on the bottom stands on the decorations' ground.
    tank.itemArea = ItemContainer::build(water, {0.0f, -ItemContainer::depthBelowCenter});
    tank.fishField = water.addChild("fishField", {0.0f, -49.0f}).add<FishContainer>();

    tank.TankFilterSprite = onLayer(water, "TankFilterSprite", "水槽_小_奥", layer::TankBack, 3);
    tank.TankFilterSprite2 = onLayer(water, "TankFilterSprite2", "水槽_小_奥", layer::TankItems, -1);
    tank.TankFilterSprite2->flipX = true;

    auto& motion = water.add<WaterMotion>();
    motion.farLight = tank.TankFilterSprite->node();
    motion.nearLight = tank.TankFilterSprite2->node();
    for (const float size : {0.6f, 1.0f, 0.75f}) {
        Node& bubble = onLayer(water, "Bubble", "tank_air_bubble", layer::TankItems2, 10).node();
        bubble.setScale(size);
        motion.bubbles.emplace_back(bubble);
    }
}

// The sign is on the lid, where no visitor can stand in front of it. Its parts have an order each, so that the like
// parts of all tanks are drawn together.
void addIncomeSign(TankManager& tank, Node& open) {
    Node& sign = open.addChild("MoneyUIs", {0.0f, 178.0f});
    tank.MoneyUIs = sign;
    onLayer(sign, "Plate", "tank_sign", layer::TankFront, 2);

    constexpr Vec2 bar{88.0f, 3.0f};
    Node& gauge = sign.addChild("guage", {0.0f, -9.5f});
    gauge.setSorting(layer::TankFront, 3);
    Node& track = gauge.addChild("Track", {10.5f, 0.0f}, bar);
    track.add<Clip>();
    // The bar slides in the sign's own units, from just left of its track.
    Node& rail = track.addChild("Rail", {-10.5f, 0.0f});
    tank.MoneyGuageAuto = ui::picture(rail, "MoneyGuageAuto", "tank_sign_bar", {10.5f - bar.x, 0.0f}).node();

    tank.SpecText = ui::label(sign, "SpecText", "", {10.5f, 3.0f}, {92.0f, 24.0f}, ui::Font(18));
    tank.SpecText->node().setSorting(layer::TankFront, 4);
}

void addOpenLook(TankManager& tank, Node& root) {
    Node& open = root.addChild("DefaultObj");
    tank.DefaultObj = open;
    tank.overLay1 = onLayer(open, "overLay1", "tank_pool_small", layer::TankBack).node();
    tank.overLay1_m = onLayer(open, "overLay1_m", "tank_pool_middle", layer::TankBack).node();
    tank.TankBaseSprite = onLayer(open, "TankBaseSprite", "水槽_小", layer::TankBack, 1);
    addWater(tank, open);
    tank.overLay = onLayer(open, "overLay", "tank_glass_small", layer::TankFront).node();
    tank.overLay_m = onLayer(open, "overLay_m", "tank_glass_middle", layer::TankFront).node();
    tank.TankCoverSprite = onLayer(open, "TankCoverSprite", "水槽_小_蓋", layer::TankFront, 1);
    addIncomeSign(tank, open);
}

void addLockedLook(TankManager& tank, Node& root) {
    Node& locked = root.addChild("UnrelObj");
    tank.UnrelObj = locked;
    tank.UnrelObj_Small = onLayer(locked, "UnrelObj_Small", "tank_drape_small", layer::TankBack, 1).node();
    tank.UnrelObj_Middle = onLayer(locked, "UnrelObj_Middle", "tank_drape_middle", layer::TankBack, 1).node();
}

void addFinds(TankManager& tank, Node& root) {
    Node& holder = root.addChild("Obje");
    holder.setSorting(layer::CharacterLayer1);
    tank.ObjeSR = ui::picture(holder, "ObjeSR", "");
    tank.ObjeSR->node().hide();

    // It hangs from the ceiling, so every visitor passes behind it.
    tank.Obje27 = onLayer(root, "Obje27", "オブジェ27", layer::CharacterLayer1, 10'000).node();
    tank.Obje27->setPosition({0.0f, 236.0f});
    tank.Obje27->setScale(1.7f);
    tank.Obje27->hide();
}

} // namespace

TankManager& TankManager::build(Node& parent) {
    const Template layout = [](Node& root) {
        auto& tank = root.add<TankManager>();
        addOpenLook(tank, root);
        addLockedLook(tank, root);
        addFinds(tank, root);
        tank.touchArea = ui::touchArea(root, "touchArea", waterCenter, {100.0f, 100.0f});
        tank.touchArea->setScaleY(1.6f);
        tank.touchArea->setSorting(layer::TankFront);
    };
    return parent.instantiate("Tank", layout).get<TankManager>();
}

} // namespace kelp
