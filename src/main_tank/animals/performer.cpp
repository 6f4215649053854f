/*
 * Runs a performer's turns step by step. onStep() counts the turn's time down, raises
 * `animationChangeFlg`, and then waits for the trick's run or the last leg to end before
 * ChangeAnimation() picks what follows. The start functions reset this state through startTurn(),
 * and `nonMoveFlg` tells the two kinds of turn apart.
 */
#include "main_tank/animals/performer.h"

#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "ui/layers.h"

namespace kelp {

namespace {

constexpr float walkingSpeed = 10.0f;

} // namespace

void Performer::assemble() {
    for (const std::string_view name : animationNames) {
        AnimeObjs.emplace_back(addAnimation(animationFile, name, layer::BigTankFish3));
        // All start hidden; showOnly() reveals the one whose index is asked for.
        AnimeObjs.back()->node().hide();
    }
}

void Performer::onFirstFrame() {
    // An entrance has begun the first turn already.
    if (animationIndex < 0)
        ChangeAnimation();
}

void Performer::onStep() {
    if (animationIndex < 0)
        return;
    if (animationChangeFlg) {
        if (nonMoveFlg ? !ssRoot->isPlaying() : completePrep)
            ChangeAnimation();
    } else {
        animationTime -= frameSeconds;
        // A run that outlasts the turn plays out: with a time of 2 seconds and runs of 0.9, the
        // third run ends the turn at about 2.7. While canEndTurn() refuses, the time stays below
        // zero and repeats go on.
        if (animationTime <= 0.0f && canEndTurn())
            animationChangeFlg = true;
        else if (nonMoveFlg && !ssRoot->isPlaying())
            repeatTrick();
    }
    // Once the time is up, this also starts the last leg, as soon as the current one ends.
    if (!nonMoveFlg && !moveSeq.isPlaying())
        SetMove();
}

void Performer::ChangeAnimation() {
    if (!leavesInstead())
        chooseTurn();
}

// ---- Turns

void Performer::showOnly(int index) {
    ssRoot = AnimeObjs.at(static_cast<std::size_t>(index));
    for (const Handle<AnimationPlayer>& each : AnimeObjs)
        each->node().setShown(each == ssRoot);
}

void Performer::startTurn(int index, float duration, bool isOnSpot) {
    showOnly(index);
    animationIndex = index;
    animationTime = duration;
    nonMoveFlg = isOnSpot;
    // A flag left over from the turn before would end the new one early.
    completePrep = false;
    animationChangeFlg = false;
}

void Performer::startTrick(int index, float duration) {
    moveSeq.kill();
    startTurn(index, duration, true);
    // A single run, because onStep() waits for it to stop.
    ssRoot->play(1);
}

void Performer::startMoving(int index, float duration) {
    startTurn(index, duration, false);
    ssRoot->play();
}

void Performer::startSwimming(int index) {
    startMoving(index, static_cast<float>(randomInt(20, 29)));
}

void Performer::repeatTrick() {
    ssRoot->play(1);
}

void Performer::swimOrPerform(int index, int swimIndex, Vec2 spot, float trickDuration) {
    if (index == swimIndex) {
        // Must come before startSwimming() overwrites `animationIndex`. A trick is followed by an
        // entry from the side; a first turn or a second swim in a row goes on from where the
        // animal is.
        if (animationIndex >= 0 && animationIndex != swimIndex)
            placeAtSide();
        startSwimming(index);
        return;
    }
    if (index != animationIndex) {
        node().setPosition(spot);
        node().setScaleX(1.0f);
    }
    startTrick(index, trickDuration);
}

void Performer::enterSwimming(int swimIndex) {
    startSwimming(swimIndex);
    node().setPosition({0.0f, 200.0f});
    // Comes after the placing, since a leg starts from the node's present position.
    SetMove();
}

// ---- Legs

float Performer::randomSide() const {
    return coinFlip() ? movableArea.left() : movableArea.right();
}

void Performer::placeAtSide() {
    node().setPosition({randomSide(), randomDepth()});
}

void Performer::startLeg(Vec2 target, float duration) {
    // `isLast` is fixed when the leg starts, so a leg already under way when the time runs out
    // does not end the turn.
    swimTo(target, duration).onComplete([this, isLast = animationChangeFlg] { completePrep = isLast; });
}

void Performer::SetMove() {
    // The last leg goes to an edge of the area, others to within `roamingX` of the middle.
    const Vec2 target{animationChangeFlg ? randomSide() : randomFloat(-roamingX, roamingX), randomDepth()};
    startLeg(target, randomFloat(5.0f, 8.0f));
}

void Performer::walkBetween(float left, float right) {
    const float x = randomFloat(left, right);
    // Time follows distance: 100 units at a factor of 1.1 take 100 * 1.1 / 10 = 11 seconds.
    startLeg({x, node().y()}, std::abs(x - node().x()) * randomFloat(0.9f, 1.1f) / walkingSpeed);
}

} // namespace kelp
