/*
 * Runs one animal of the fishing field, from swimming in to hanging on the hook. The state in
 * stateF decides what onStep does each frame: swim to and fro in a window, wriggle, or leave the
 * position to a running sequence. Touching the hook is reported to the field, while SetHit starts
 * the turn into the hanging pose. Slides and that turn share one sequence, which is killed before
 * the next begins. SetLevelDiff sizes the hit box with the addWidth that SetType works out, so the
 * type has to be set first.
 */
#include "fishing/field_animal.h"

#include "data/pro.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "engine/input/box_trigger.h"
#include "fishing/fishing_field.h"

#include <algorithm>

namespace kelp {

namespace {

using enum FishF::FISH_F_STATE;

// Types whose hit box sits on the middle of the body instead of ahead of the mouth.
constexpr std::array centerHitList{6, 14, 10, 27, 31, 39, 38, 40, 46, 49, 51, 61, 68, 63, 41, 84, 87, 90};
constexpr int LEVEL_DIFF_MAX = Pro::FISHING_LEVEL_DIFF_MAX2;

constexpr float offFieldX = 450.0f;
// An animal that will not bite keeps this far from the hook.
constexpr float waryDistance = 30.0f;
constexpr float wriggleDegrees = 10.0f;
// How far the hit box lies ahead of the mouth, in widths of the box.
constexpr float longReach = 0.15f;
constexpr float shortReach = 0.05f;

} // namespace

// ---- What it is

void FishF::choosePace() {
    // Scales the current speed in place, so repeated calls build on each other.
    moveIncPerSec = randomFloat(0.9f * moveIncPerSec, 1.1f * moveIncPerSec);
    moveDir = coinFlip() ? -1.0f : 1.0f;
    MainSpriteRenderer->flipX = moveDir > 0.0f;
}

void FishF::SetType(int type, bool /*isSetPos*/) {
    const Pro& pro = Pro::Instance();
    fishType = type;
    sizeType = pro.GetFishSizeType(type);
    setFrames(pro.GetFishSpriteNames(type));

    isCenterHit = std::ranges::count(centerHitList, type) > 0;
    // Only width beyond 80 counts: a body of 130 gives 50, which lengthens the turn in MOVING by
    // 50 and widens the hit box by 5.
    addWidth = isCenterHit ? 0.0f : std::max(bodyWidth() - 80.0f, 0.0f);
    placeBox(longReach);

    RankSr->setSprite("管理画面_ランク_" + Pro::GetRankByType(type));
    RankSr->node().setX(-bodyWidth() / 2 - 25.0f);
    ssRootAnime_New->node().setY(MainSpriteRenderer->sprite().height() / 2);
}

void FishF::SetLevelDiff(int diff, bool isStage1, bool isNonHitIn) {
    isNonHit = isNonHitIn;
    levelDiff = std::min(diff, LEVEL_DIFF_MAX);
    // The range narrows in steps of 20 for every two levels: a levelDiff of 3 takes off up to 20.
    if (diff > 0)
        moveWidth2 = moveWidth - 20.0f * randomFloat(0.0f, std::trunc(static_cast<float>(levelDiff) / 2));

    const bool isEasy = isStage1 || diff >= Pro::FISHING_LEVEL_DIFF_MAX;
    // An animal that will not bite gets a box without height; an easy one gets half as much again.
    const float side = isNonHit ? 0.0f : coliderDefaultSIze * (isEasy ? 1.5f : 1.0f);
    boxSize = {side + addWidth / 10.0f, side};
    bc2d->box = Rect::centered(boxOffset, boxSize);
    testText->setText(std::to_string(levelDiff));
}

float FishF::bodyWidth() const {
    return MainSpriteRenderer->sprite().width();
}

void FishF::placeBox(float reach) {
    // The offset follows moveDir, so the box has to be placed anew after each turn. With a body of
    // 100, a box of 40 and a reach of 0.15 it lies 56 ahead.
    boxOffset.x = isCenterHit ? 0.0f : moveDir * (bodyWidth() / 2 + reach * boxSize.x);
    bc2d->box = Rect::centered(boxOffset, boxSize);
}

void FishF::SetIsNew(bool isNew) {
    ssRootAnime_New->node().setShown(isNew);
    if (isNew)
        ssRootAnime_New->play();
    else
        ssRootAnime_New->stop();
}

void FishF::SetRankDisp(bool isDisp) {
    RankSr->node().setShown(isDisp);
}

// ---- Coming and going

void FishF::SetMoveStaX(float staX) {
    moveStaX = staX;
    node().setX(staX);
}

void FishF::SetAppearAnimation(bool toAppear, FISH_F_STATE endState) {
    logDebug("SetAppearAnimation{}", static_cast<int>(endState));
    const bool usesLeftSide = moveStaX < 0.0f;
    const float outside = usesLeftSide ? -offFieldX : offFieldX;
    isAppear = toAppear;
    if (toAppear) {
        node().show();
        // When it is called back in mid-slide, it carries on from where it is instead of jumping
        // to the edge.
        if (stateF != APPEAR_ANIME)
            node().setX(outside);
    }
    stateF = APPEAR_ANIME;
    // Flipped when the slide goes right: in from the left side, or out to the right.
    MainSpriteRenderer->flipX = usesLeftSide == toAppear;

    sequence.kill();
    sequence = Sequence(*this).append(moveX(node(), toAppear ? moveStaX : outside, 1.0f)).onComplete([this, endState] {
        stateF = endState;
        // Read when the slide ends, so an InitNonActive in between keeps the node hidden.
        node().setShown(isAppear);
    });
}

void FishF::InitNonActive() {
    isAppear = false;
    node().hide();
}

// ---- Swimming

void FishF::onStep() {
    // With gold, the window follows the hook, shifted by a tenth of moveStaX so that animals with
    // different starts do not share one centre.
    if (stateF == MOVING)
        swim(swimWindow(), addWidth, shortReach);
    else if (stateF == MOVING_WITH_GOLD)
        swim({HookTrans->worldPosition().x + moveStaX / 10.0f - moveWidth2 / 2, moveWidth2}, 0.0f, longReach);
    else if (stateF == HIT2)
        wriggle();

    if (stateF == MOVING || stateF == MOVING_WITH_GOLD || stateF == APPEAR_ANIME)
        stepFrames();
}

FishF::Window FishF::swimWindow() const {
    const float hookX = HookTrans->worldPosition().x;
    // With the hook at 100 and a home range from 50 to 150, the window becomes -30 to 70, which
    // ends 30 short of the hook.
    if (isNonHit && hookX >= moveStaX && hookX <= moveStaX + moveWidth)
        return {hookX == moveStaX ? hookX + waryDistance : hookX - moveWidth - waryDistance, moveWidth};
    if (levelDiff > 0) {
        // The window's centre moves towards the hook as levelDiff grows, and lies on it at
        // LEVEL_DIFF_MAX.
        const float center = mix(moveStaX + moveWidth / 2, hookX, static_cast<float>(levelDiff) / LEVEL_DIFF_MAX);
        return {center - moveWidth2 / 2, moveWidth2};
    }
    return {moveStaX, moveWidth};
}

// A long animal turns about its head, not its middle, so it ends its turn `overshoot` outside the window.
void FishF::swim(Window window, float overshoot, float reach) {
    float x = node().x() + moveIncPerSec * moveDir * frameSeconds;
    // Only the edge ahead is tested, so an animal left outside by a moving window swims back
    // instead of turning every frame.
    if (moveDir < 0.0f ? x <= window.left : x >= window.right()) {
        x = moveDir < 0.0f ? std::min(x, window.left - overshoot) : std::max(x, window.right() + overshoot);
        moveDir = -moveDir;
        placeBox(reach);
    }
    MainSpriteRenderer->flipX = moveDir > 0.0f;
    node().setX(x);
}

// ---- On the hook

void FishF::onTriggerEnter(BoxTrigger& other) {
    if (other.node().name() != "Hook" || !isStarted || stateF == HIT)
        return;
    logDebug("FISHF_hit{}", fishType);
    fm->SetHit(fishFID, fishType);
    // Also when it got away: an animal bites only once.
    bc2d->setEnabled(false);
}

void FishF::SetHit(bool isLeft) {
    stateF = HIT;
    const int tilt = isLeft ? randomInt(100, 109) : randomInt(70, 79);
    // The picture is mirrored for the two directions, so half a turn more points both heads the
    // same way.
    defaultRotate = currentRotate = static_cast<float>(moveDir < 0.0f ? tilt + 180 : tilt);
    rotateIncPerSec *= randomFloat(0.9f, 1.1f) * (coinFlip() ? -1.0f : 1.0f);

    MainSpriteRenderer->flipX = moveDir > 0.0f;
    // Shifts the picture so that the head, not the middle, lies on the point about which the node
    // turns.
    if (!isCenterHit)
        MySprite->setX(-moveDir * bodyWidth() / 2);
    SetIsNew(false);
    SetRankDisp(false);

    // It may still have been swimming in or out.
    sequence.kill();
    // onStep does not move the animal in HIT, so wriggling cannot disturb this turn; it starts
    // with HIT2.
    sequence = Sequence(*this).append(rotateTo(node(), defaultRotate, 0.5f)).onComplete([this] { stateF = HIT2; });
}

void FishF::wriggle() {
    currentRotate += rotateIncPerSec * frameSeconds;
    if (std::abs(currentRotate - defaultRotate) >= wriggleDegrees) {
        // Put back on the limit before reversing, so that the next step leads inwards. A
        // defaultRotate of 105 swings between 95 and 115.
        currentRotate = std::clamp(currentRotate, defaultRotate - wriggleDegrees, defaultRotate + wriggleDegrees);
        rotateIncPerSec = -rotateIncPerSec;
    }
    node().setRotation(currentRotate);
}

void FishF::SetStop() {
    // Killed first, so that a pending onComplete cannot replace STOP with its own state.
    sequence.kill();
    stateF = STOP;
    MainSpriteRenderer->flipX = false;
    node().setRotation(0.0f);
}

} // namespace kelp
