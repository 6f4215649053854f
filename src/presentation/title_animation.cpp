/*
 * Sets the title picture moving. Init waits one frame, then starts the scenery and the animals one
 * after another, with looping sequences for the timed parts, so nothing here needs a step method.
 * Fixed timetables go through Loop, which places each step at its own second, while
 * setSchoolMotion chains tweens whose lengths are random or computed from a distance. Stock counts
 * are read once during this set-up to decide which animals are darkened.
 */
#include "presentation/title_animation.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/fish.h"
#include "presentation/title_drifts.h"
#include "ui/layers.h"

namespace kelp {

namespace {

using title::period;

// Linear steps on one looping timeline.
class Loop {
public:
    // The wait fixes the length of a pass even when the steps end earlier: those of Light2 stop at
    // 8.45 seconds, yet it repeats after 14.25.
    Loop(Component& owner, float length) : sequence(Sequence(owner).wait(length).loopForever()) {}

    template <class Value>
    Loop& track(Tween (*change)(const Handle<Node>&, Value, float), const Handle<Node>& node,
                const std::vector<title::Step<Value>>& steps) {
        // The length of a step is end minus begin, so {1.25, 2.65, target} becomes a tween of 1.4
        // seconds inserted at 1.25.
        for (const auto& [begin, end, target] : steps)
            sequence.at(begin, change(node, target, end - begin).linear());
        return *this;
    }

    Sequence sequence;
};

void drift(Component& owner, const Handle<Node>& node, const title::Drift& path) {
    node->setAlpha(0.0f);
    Loop(owner, path.loopLength).track(moveTo, node, path.moves).track(fade, node, path.fades);
}

// The plant leans out until turnTime and is upright again at length: Acce2 reaches -4 degrees at 2
// seconds and 0 at 4.5.
void sway(Component& owner, const Handle<Node>& plant, float degrees, float turnTime, float length) {
    Loop(owner, length).track(rotateTo, plant, {{0, turnTime, degrees}, {turnTime, length, 0}});
}

bool isOwned(int type) {
    constexpr int base = TitleAnimationManager::mainTankBase;
    const StatusManager& sm = StatusManager::Instance();
    // Main-tank stock is counted from the base, so type 1002 is looked up as 2, while 90 is looked
    // up as it is.
    return (type > base ? sm.getBCharStock(type - base) : sm.getCharStock(type)) > 0;
}

// A shadow in the water.
void darken(Fish& fish) {
    fish.SetDark(Material::Silhouette);
    fish.MySprite->setTint(Color::hex(0x12408F));
}

} // namespace

Task TitleAnimationManager::Init() {
    co_await nextFrame();
    for (std::size_t i = 0; i < Babbles.size(); ++i)
        drift(*this, Babbles[i], title::bubbleDrifts[i]);
    sway(*this, Acce2, -4, 2.0f, 4.5f);
    sway(*this, Acce3, 5, 1.8f, 4.2f);
    sway(*this, Acce6, 3, 4.2f, 7.8f);
    SetLightAnime();
    SetShadowAnime();
    for (std::size_t i = 0; i < Kiras.size(); ++i)
        drift(*this, Kiras[i], title::glintDrifts[i]);
    SetFish1Anime();
    SetFish2();
    SetFish3();
}

void TitleAnimationManager::SetLightAnime() {
    Light1->setAlpha(0.0f);
    Loop(*this, period).track(fade, Light1, {{0, 3.1f, 1}, {4.6f, period, 0}});

    Light2->setAlpha(0.0f);
    Loop(*this, period)
        .track(scaleX, Light2,
               {{0, 2.75f, 0.69f},
                {2.75f, 4.15f, 0.984f},
                {4.15f, 6.45f, 1.573f},
                {6.45f, 7.55f, 1.841f},
                {7.55f, 8.45f, 2.01f}})
        .track(fade, Light2,
               {{0, 2.75f, 0.69f},
                {2.75f, 4.15f, 0.53f},
                {4.15f, 6.45f, 0.23f},
                {6.45f, 7.55f, 0.08f},
                {7.55f, 8.45f, 0}});

    Light3->setAlpha(1.0f);
    Loop(*this, period)
        .track(scaleX, Light3, {{0, 2.3f, 0.69f}, {2.3f, 7.3f, 1.4f}, {7.3f, 10.55f, 0.69f}, {10.55f, period, 1}})
        .track(scaleY, Light3, {{0, period, 1}})
        .track(fade, Light3,
               {{6, 7.4f, 0}, {6.45f, 7.55f, 0.08f}, {7.4f, 8.8f, 1}, {7.55f, 9.35f, 0.67f}, {9.35f, period, 1}});
}

void TitleAnimationManager::SetShadowAnime() {
    // This equals the target of the last fade step, so the loop joins without a jump in
    // brightness. The scale steps below keep the height near 0.54 of the width, as in 0.367 / 0.68
    // and 0.48 / 0.889, so the shadow changes size but not shape.
    ShadowHontai->setAlpha(0.38f);
    Loop(*this, period)
        .track(scaleX, Shadow, {{0, 3.6f, 0.68f}, {3.6f, 8.2f, 0.889f}, {8.2f, 10.5f, 0.778f}, {10.5f, period, 0.82f}})
        .track(scaleY, Shadow, {{0, 3.6f, 0.367f}, {3.6f, 8.2f, 0.48f}, {8.2f, 10.5f, 0.42f}, {10.5f, period, 0.44f}})
        .track(fade, ShadowHontai, {{0, 3.6f, 0}, {3.6f, 8.2f, 0.35f}, {8.2f, 10.5f, 0.1f}, {10.5f, period, 0.38f}})
        .track(spinTo, ShadowHontai, {{0, period, -360}});
}

// It crosses to the left and returns farther off: smaller and fainter.
void TitleAnimationManager::SetFish1Anime() {
    constexpr int shark = 13;
    constexpr float turnTime = 4.15f;
    constexpr float length = 7.55f;
    constexpr float farScale = 0.75f;

    Fish1->SetBType(shark);
    Fish1->SetFishState(Fish::FISH_STATE::OUTER_MOVE);
    const bool isDark = !isOwned(mainTankBase + shark);
    if (isDark)
        darken(*Fish1);
    const float baseAlpha = isDark ? 0.47f : 1.0f;

    const Handle<Node> body = Fish1->node();
    const Handle<Image> picture = Fish1->MySprite->get<Image>();
    const auto face = [picture](bool right, float alpha) {
        picture->flipX = right;
        picture->setAlpha(alpha);
    };
    body->setSortingLayer(layer::TankFish1);
    body->setPosition({454, 77});
    face(false, baseAlpha);
    // At 4.15 seconds the picture flips and its alpha halves, from 1.0 to 0.5, or from 0.47 to
    // 0.235 for a silhouette. The end of the pass restores both for the next crossing.
    Loop(*this, length)
        .track(moveTo, body,
               {{0, 1.25f, {202, 65}},
                {1.25f, 2.65f, {-5, 82}},
                {2.65f, turnTime, {-410, 77}},
                {turnTime, length, {415, 77}}})
        .track<float>(scale, body, {{0, turnTime, farScale}})
        .sequence.callAt(turnTime, [=] { face(true, baseAlpha / 2); })
        .onPassComplete([=] { face(false, baseAlpha); });
}

void TitleAnimationManager::SetFish2() {
    Fish4->SetType(1, true);
    Fish4->node().setSortingLayer(layer::TankFish1);
}

void TitleAnimationManager::SetFish3() {
    Fish3->SetType(25, true);
    Fish3->SetFishState(Fish::FISH_STATE::OUTER_MOVE);
    // It takes on its colours early, with animal 7 rather than with its own kind.
    if (!isOwned(7))
        darken(*Fish3);
    Fish3->node().setSortingLayer(layer::TankFish2);
    Fish3->node().setPosition({-261, -112});
    Fish3->node().setScaleX(-1.0f);

    // The index ties together the handle, its type and its motion, so reordering fishTypes also
    // changes which animal moves in which way.
    for (std::size_t index = 0; index < Fishes.size(); ++index) {
        const Handle<Fish>& fish = Fishes[index];
        if (!fish)
            continue;
        const int type = fishTypes[index];
        if (type < mainTankBase)
            fish->SetType(type, false);
        if (!isOwned(type))
            darken(*fish);
        fish->SetFishState(Fish::FISH_STATE::OUTER_MOVE);
        fish->node().setSorting(layer::TankFish1, 80);
        setSchoolMotion(index, fish->node());
    }
}

void TitleAnimationManager::setSchoolMotion(std::size_t index, Node& animal) {
    constexpr float edge = 500.0f;
    // Home is the position before any motion starts, and each path below ends there, so its loop
    // has no jump. Indexes 0, 2, 3, 5 and 6 match no branch and get no motion here.
    const Vec2 home = animal.position();

    if (index == 1 || index == 4) {
        const float duration = randomFloat(6.0f, 10.0f);
        // Only index 4 turns round at the ends; index 1 keeps a scale of -1 on both legs.
        const auto turn = [node = Handle<Node>(animal), turns = index == 4](float side) {
            return [=] { node->setScaleX(turns ? side : -1.0f); };
        };
        animal.setScaleX(-1.0f);
        Sequence(*this)
            .append(moveX(animal, home.x + 30, duration).onComplete(turn(1.0f)))
            .append(moveX(animal, home.x, duration).onComplete(turn(-1.0f)))
            .loopForever();
    } else if (index >= 7 && index <= 10) {
        const float duration = randomFloat(2.0f, 3.0f);
        Sequence(*this)
            .append(moveY(animal, home.y + 10, duration))
            .append(moveY(animal, home.y, duration))
            .loopForever();
    } else if (index >= 11) {
        // Dividing distance by speed keeps both legs equally fast. With home at x = 100 and a
        // speed of 120, the animal takes 5 seconds to reach -500, jumps to 500 and needs about
        // 3.33 more to get home. Home must lie between the two edges, or a duration would be
        // negative.
        const float speed = index == 11 ? 120.0f : randomFloat(40.0f, 60.0f);
        Sequence(*this)
            .append(moveX(animal, -edge, (home.x + edge) / speed).linear())
            .append(moveX(animal, edge, 0.0f))
            .append(moveX(animal, home.x, (edge - home.x) / speed).linear())
            .loopForever();
    }
}

} // namespace kelp
