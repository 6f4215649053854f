/*
 * Moves one visitor around the floor and animates it. Orders come through Init(), SetRoute() and
 * SetWaitTime(), and onStep() carries them out by state. A walk ends in WAIT. A timed wait ends in
 * STOP, possibly leaving a coin, and the visitor then stays put until the next order. A wait
 * without a time has no end and is broken up by small hops.
 */
#include "floor/visitor.h"

#include "data/status_manager.h"
#include "floor/heart_coins.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {

using MyUtil::DIR;

// Must stay in ascending order, because SetType() looks types up with a binary search.
constexpr std::array childTypes{10, 11, 17, 18, 19, 20, 21, 22, 40, 41, 47, 48, 49, 50, 51, 52};
// Units a second, for a grown-up.
constexpr float walkingSpeed = 36.0f;

bool isSideways(DIR dir) {
    return dir == DIR::LEFT || dir == DIR::RIGHT;
}

float randomHopInterval() {
    return randomFloat(5.0f, 10.0f);
}

} // namespace

HitoManager& HitoManager::build(Node& parent) {
    auto& visitor = parent.addChild("Hito").add<HitoManager>();
    // Below every visitor, which also lets all shadows be drawn together.
    ui::picture(visitor.node(), "Shadow", "visitor_shadow", {0, 3}).node().setSorting(layer::CharacterLayer1, -2);
    // Hops move posObj and not the visitor's node, so the shadow stays on the ground and the
    // visitor's position does not change.
    visitor.posObj = visitor.node().addChild("posObj");
    visitor.spriteObj = ui::picture(*visitor.posObj, "spriteObj", "");
    return visitor;
}

// ---- Looks

void HitoManager::SetType(int typeIn) {
    // Scales durations, so 0.5 makes a child walk twice as fast and change its steps twice as
    // often.
    cFTCoef = std::ranges::binary_search(childTypes, typeIn) ? 0.5f : 1.0f;
    // Suffixes are handed out in array order and showFrame() indexes by SPRITE_TYPE, so the values
    // of that enum must follow the letters.
    for (char suffix = 'a'; Sprite & sprite : sprites)
        sprite = Sprite::named(fmt::format("hito-{}-{}", typeIn, suffix++));
    showFrame(curSpriteType, spriteObj->flipX);
}

void HitoManager::setRandomType() {
    SetType(randomInt(HITO_TYPE_MIN, HITO_TYPE_MAX));
}

void HitoManager::showFrame(SPRITE_TYPE frame, bool isMirrored) {
    curSpriteType = frame;
    spriteObj->setSprite(sprites.at(frame));
    spriteObj->flipX = isMirrored;
    spriteObj->node().setY(spriteObj->sprite().rect().height / 2);
}

void HitoManager::faceTank() {
    // `dir` is the side on which the visitor stands, so it has to look the other way: on the left
    // it faces right, which is the left-facing picture mirrored. Without a spot it faces the
    // front.
    const DIR side = dp ? dp->dir : DIR::TOP;
    if (isSideways(side))
        showFrame(L_STOP, side == DIR::LEFT);
    else
        showFrame(side == DIR::TOP ? B_STOP : T_STOP, false);
}

// From behind and from the front, the other leg's step is the same picture mirrored.
void HitoManager::showNextWalkingFrame() {
    deltaSum = 0.0f;
    if (isSideways(moveDir))
        showFrame(curSpriteType == L_W1 ? L_STOP : L_W1, moveDir == DIR::RIGHT);
    else
        showFrame(moveDir == DIR::TOP ? T_W1 : B_W1, !spriteObj->flipX);
}

// ---- Orders

void HitoManager::Init(std::optional<DispPosition> dpIn, int dispTankIDIn, Vec2 place, float waitTimeIn) {
    dp = dpIn;
    dispTankID = dispTankIDIn;
    node().setPosition(place);
    setWait(waitTimeIn);
    state = STATE::WAIT;
    faceTank();
}

void HitoManager::SetWaitTime(float waitTimeIn) {
    // A counter that is already set makes stepTimedWait() skip beginTimedWait(), so this wait is
    // not lengthened at random. A walking visitor keeps walking and waits on arrival.
    if (waitTimeIn > 0.0f)
        deltaSumW = 0.0f;
    setWait(waitTimeIn);
    if (IsStop())
        state = STATE::WAIT;
}

// Zero or less means an idle wait without end, for which the clock of the hops is restarted.
void HitoManager::setWait(float seconds) {
    compWaitTime = seconds;
    if (seconds > 0.0f)
        return;
    lastEmoteTime = gameSeconds();
    emoteInterval = randomHopInterval();
}

void HitoManager::SetRoute(std::span<const Vec2> points, float compWaitTimeIn, bool isFast) {
    // The old walk has to go first, or it would keep moving the node and set WAIT in the middle of
    // the new one.
    sequence.kill();
    // Has to precede the loop, which adds the walking time to the emoteInterval drawn here.
    setWait(compWaitTimeIn);
    state = STATE::MOVE;

    sequence = Sequence(*this);
    Vec2 from = node().position();
    for (const Vec2 to : points) {
        // The longer axis alone sets the time. A step of (72, 30) takes 72 / 36 = 2 seconds,
        // varied to between 1.6 and 2.4; a child needs half of that, and a fast walk a quarter.
        const Vec2 step = to - std::exchange(from, to);
        float duration =
            std::max(std::abs(step.x), std::abs(step.y)) / walkingSpeed * randomFloat(0.8f, 1.2f) * cFTCoef;
        if (isFast) {
            duration *= 0.25f;
            logDebug("isFast {}", duration);
        }
        // The pause before the first idle hop counts from the end of the walk.
        if (compWaitTimeIn == idleWait)
            emoteInterval += duration;
        sequence.append(moveTo(node(), to, duration).linear().onStart([this, step] { headAlong(step); }));
    }
    sequence.onComplete([this] {
        state = STATE::WAIT;
        if (dp)
            faceTank();
    });
}

// The longer axis decides: (-30, 20) heads left. A tie counts as vertical.
void HitoManager::headAlong(Vec2 step) {
    if (std::abs(step.x) > std::abs(step.y))
        moveDir = step.x > 0.0f ? DIR::RIGHT : DIR::LEFT;
    else
        moveDir = step.y > 0.0f ? DIR::TOP : DIR::BOTTOM;
    showNextWalkingFrame();
}

// ---- Every frame

void HitoManager::onStep() {
    if (state == STATE::MOVE) {
        const float changeFormTime = isSideways(moveDir) ? 0.25f : 0.5f;
        deltaSum += frameSeconds;
        if (deltaSum >= changeFormTime * cFTCoef)
            showNextWalkingFrame();
    } else if (IsWait() && compWaitTime > 0.0f) {
        stepTimedWait();
    } else if (IsWait() && !jumpSeq.isAlive() && gameSeconds() - lastEmoteTime > emoteInterval) {
        SetEmoteTween();
        emoteInterval = randomHopInterval();
    }
}

void HitoManager::stepTimedWait() {
    if (!deltaSumW)
        beginTimedWait();
    *deltaSumW += frameSeconds;
    if (*deltaSumW < compWaitTime)
        return;
    // Emptied so that the next timed wait starts through beginTimedWait() again.
    deltaSumW.reset();
    state = STATE::STOP;
    SetSmoneyMark();
}

void HitoManager::beginTimedWait() {
    deltaSumW = 0.0f;
    // A brief wait is never lengthened. Others are about half the time, and in the tutorial for
    // certain, but just once, as the flag is cleared below.
    if (compWaitTime == briefWait || !(coinFlip() || isTutorial))
        return;
    const float lingering = std::exchange(isTutorial, false) ? 3.0f : randomFloat(2.0f, 6.5f);
    // The wait can only grow: 3 seconds with a lingering of 5 and three hops of 0.5 each become
    // 6.5.
    compWaitTime = std::max(compWaitTime, lingering + SetEmoteTween());
}

// Answers with the hop's length in seconds.
float HitoManager::SetEmoteTween() {
    const int hops = randomInt(2, 3);
    const float duration = static_cast<float>(hops) * 0.5f;
    jumpSeq.kill();
    // The idle pause counts from the end of a hop, so the time is noted on completion.
    jumpSeq = play(jumpTo(posObj, {}, 20.0f, hops, duration)).onComplete([this] { lastEmoteTime = gameSeconds(); });
    return duration;
}

// The status releases one coin a minute, for whoever moves on first from where a coin can be seen.
void HitoManager::SetSmoneyMark() {
    StatusManager& sm = StatusManager::Instance();
    if (dispTankID == offTheFloor || !smoneyMng || sm.curSmoneyGetUnit <= 0)
        return;
    const Vec2 pos = node().worldPosition() + SMoney::lift;
    if (smoneyMng->isHiddenAt(pos))
        return;
    // Taking the units sets them to 0, so the next visitor finds none. The checks above come
    // first, so that a hidden place leaves them for someone else.
    smoneyMng->AddSmoney(std::exchange(sm.curSmoneyGetUnit, 0), pos, false);
}

} // namespace kelp
