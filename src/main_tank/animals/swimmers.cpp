/*
 * Moves a main animal about in one leg after another. onStep() starts a new leg in each frame that
 * finds moveSeq idle, and the gait in the profile picks the leg's goal and time. With provFlg set,
 * the leg goes off to one side instead and ends in CompChangeProv().
 */
#include "main_tank/animals/swimmers.h"

#include "engine/animation/animation_player.h"
#include "engine/common.h"

#include <algorithm>

namespace kelp {

namespace {

using Gait = SwimProfile::Gait;

constexpr float exitX = 600.0f;
constexpr float crossingX = 1000.0f;
constexpr float legRise = 5.0f;

float eitherSide(float x) {
    return coinFlip() ? x : -x;
}

float startingDepth() {
    return static_cast<float>(randomInt(140, 399));
}

} // namespace

void Swimmer::assemble() {
    ssRoot = addAnimation(animationFile, "swim", style.layer);
}

void Swimmer::ChangeAnimation() {
    if (leavesInstead())
        return;
    // An entrance has chosen its own place.
    if (!moveSeq.isPlaying())
        node().setPosition({eitherSide(style.sideX), startingDepth()});
    ssRoot->play();
}

void Swimmer::onStep() {
    if (moveSeq.isPlaying())
        return;
    if (provFlg)
        SetChangeProvMove();
    else
        SetMove();
}

void Swimmer::SetMove() {
    swimLeg(randomFloat(-roamingX, roamingX), legRise);
}

void Swimmer::SetNewPos() {
    node().setPosition(style.entry);
    swimLeg(style.dashesOff ? eitherSide(exitX) : randomFloat(-roamingX, roamingX), style.entryRise);
}

void Swimmer::swimLeg(float targetX, float mostRise) {
    switch (style.gait) {
    case Gait::Brisk: {
        // With a bottom of 100, an animal that enters at y 0 heads for 100, since the clamp lifts
        // it much further than mostRise.
        const float y = std::clamp(node().y() + randomFloat(0.0f, mostRise), movableArea.bottom(), movableArea.top());
        swimTo({targetX, y}, randomFloat(5.0f, 8.0f));
        break;
    }
    case Gait::Slow: swimTo({targetX, randomDepth()}, randomFloat(20.0f, 30.0f)); break;
    case Gait::Crossing:
        // Set before the goal is built, which takes its y from the node, so the crossing is level.
        // It also replaces the y of an entry such as {200, 0}.
        node().setY(startingDepth());
        swimTo({node().x() > 0.0f ? -crossingX : crossingX, node().y()}, randomFloat(60.0f, 80.0f));
        break;
    }
}

void Swimmer::SetChangeProvMove() {
    provFlg = false;
    state = FISH_STATE::CHANGE_PROV;
    const Vec2 target{eitherSide(exitX), node().y() + randomFloat(0.0f, legRise)};
    swimTo(target, randomFloat(5.0f, 8.0f)).onComplete([this] { CompChangeProv(); });
}

} // namespace kelp
