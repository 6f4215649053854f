/*
 * Builds each effect as a short-lived node under the field and runs its tweens in a sequence that
 * belongs to that node. addEffect() makes the node and books its removal, so a new effect adds its
 * pictures and tweens and has to finish them within the lifetime it asked for.
 */
#include "fishing/field_effects.h"

#include "ui/widgets.h"

namespace kelp {

namespace {

// In front of the boat and the waves.
constexpr int effectOrder = 50;

Node& addEffect(Node& field, const char* name, Vec2 at, float lifetime) {
    Node& effect = field.addChild(name, at);
    effect.setSorting(layer::BG, effectOrder);
    callAfter(effect, lifetime, [&effect] { effect.destroy(); });
    return effect;
}

} // namespace

void showSplash(Node& field, float x) {
    Node& splash = addEffect(field, "Splash", {x, seaLevel}, 0.6f);
    Node& crown = ui::picture(splash, "Crown", "fishing_splash").node();
    Sequence sequence(splash);
    // Shoots up in 0.16 s, then spreads and flattens to nothing by 0.46 s, inside the 0.6 s
    // lifetime.
    sequence.at(0.0f, scale(crown, 1.0f, 0.16f).from(Vec2{0.5f, 0.1f}))
        .at(0.16f, scale(crown, {1.3f, 0.0f}, 0.3f).ease(Ease::InQuad));
    for (const float side : {-2.0f, -1.0f, 1.0f, 2.0f}) {
        Node& drop = ui::picture(splash, "Drop", "ui_circle", {}, 0.12f).node();
        // The inner drops land 22 units out after a jump of 58, the outer ones 44 out after a jump
        // of 40.
        sequence.at(0.0f, jumpTo(drop, {side * 22.0f, -4.0f}, 76.0f - std::abs(side) * 18.0f, 1, 0.55f));
    }
}

void showBite(Node& field, Vec2 at) {
    constexpr int sparks = 6;
    Node& bite = addEffect(field, "Bite", at, 0.45f);
    Node& ring = ui::picture(bite, "Ring", "fishing_ring").node();
    Sequence sequence(bite);
    sequence.at(0.0f, scale(ring, 1.0f, 0.3f).from(0.2f).ease(Ease::OutCubic)).at(0.1f, fade(ring, 0.0f, 0.25f));
    for (int i = 0; i < sparks; ++i) {
        // Sixty degrees apart from straight up, since sine gives x: the second spark ends near
        // (50, 29).
        const float angle = 2 * pi * static_cast<float>(i) / sparks;
        Image& spark = ui::picture(bite, "Spark", "ui_sparkle", {}, 0.8f);
        spark.setColor(i % 2 == 0 ? palette::lemon : palette::white);
        sequence
            .at(0.0f, moveTo(spark.node(), Vec2{std::sin(angle), std::cos(angle)} * 58.0f, 0.4f).ease(Ease::OutCubic))
            .at(0.15f, scale(spark.node(), 0.0f, 0.28f));
    }
}

void showBubble(Node& field, Vec2 at) {
    constexpr float lifetime = 0.7f;
    Node& bubble = addEffect(field, "Bubble", at, lifetime);
    bubble.add<Image>(Sprite::named("ui_bubble"));
    bubble.setScale(randomFloat(0.25f, 0.5f));
    Sequence(bubble)
        .append(moveTo(bubble, at + Vec2{randomFloat(-16.0f, 16.0f), 36.0f}, lifetime))
        .join(fade(bubble, 0.0f, lifetime).ease(Ease::InQuad));
}

} // namespace kelp
