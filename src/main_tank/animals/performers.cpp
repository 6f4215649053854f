/*
 * Decides what each performer does next. Most turns draw an animation index and hand it to the
 * start functions of Performer, which then times the turn. Rakko differs: it steps its own chain
 * and sets `animationIndex` and `animationTime` itself.
 */
#include "main_tank/animals/performers.h"

#include "engine/animation/animation_player.h"
#include "engine/common.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr Vec2 greetingSpot{0.0f, 400.0f};
constexpr Vec2 leapSpot{0.0f, 500.0f};
constexpr float surfaceY = 700.0f;
constexpr float pierY = 880.0f;
constexpr float pierLeft = -250.0f;
constexpr float pierRight = -50.0f;

} // namespace

void Penguin::chooseTurn() {
    swimOrPerform(randomInt(stand, swim), swim, greetingSpot, 2.0f);
}

void Penguin::SetMove() {
    Performer::SetMove();
    // One burst of strokes for each leg; it is over before the shortest leg is.
    ssRoot->play(1);
}

void Azarashi::chooseTurn() {
    // canEndTurn() lets a trick go only at 1, so starting from 0 makes sure that both halves of
    // the pair play.
    spIdx = 0;
    swimOrPerform(randomInt(swim, firstOfPair), swim, greetingSpot, 10.0f);
}

void Azarashi::repeatTrick() {
    spIdx = 1 - spIdx;
    // Swaps the picture without startTrick(), which would restart the turn's time.
    showOnly(firstOfPair + spIdx);
    ssRoot->play(1);
}

void Ashika::chooseTurn() {
    logDebug("ChangeAnimation");
    moveSeq.kill();
    // Only the first turn places it; later tricks happen wherever the last walk ended.
    if (animationIndex < 0)
        node().setPosition({randomFloat(pierLeft, pierRight), pierY});
    if (const int index = randomInt(0, 3); index == 0)
        startMoving(index, randomFloat(5.0f, 7.0f));
    else
        startTrick(index, 10.0f);
}

void Ashika::SetMove() {
    walkBetween(pierLeft, pierRight);
}

void Rakko::chooseTurn() {
    node().setY(surfaceY);
    // `toA` starts false, so the first turn runs from link 2 down to 0, and the next from 0 up to
    // 2.
    toA = !toA;
    spIdx = toA ? lastLink : 0;
    showOnly(spIdx);
    // Later turns begin on the link that has just played, and go straight on to the next.
    if (animationIndex < 0)
        ssRoot->play(1);
    animationIndex = spIdx;
    animationTime = 10.0f;
}

void Rakko::onStep() {
    if (animationIndex < 0)
        return;
    animationTime -= frameSeconds;
    if (!ssRoot->isPlaying()) {
        if (animationTime <= 0.0f) {
            ChangeAnimation();
        } else {
            // At the end of the chain the clamp repeats the last link until the time is up: 2, 1,
            // 0, 0.
            spIdx = std::clamp(spIdx + (toA ? -1 : 1), 0, lastLink);
            showOnly(spIdx);
            ssRoot->play(1);
        }
    }
    if (!moveSeq.isPlaying())
        SetMove();
}

void Shachi::chooseTurn() {
    const int index = randomInt(swim, jump);
    // Taken before the start functions change `animationIndex`. At -1 either choice counts as a
    // change, so the first turn is placed too.
    const bool isChange = index != animationIndex;
    if (index == swim) {
        if (isChange)
            placeAtSide();
        startSwimming(swim);
        return;
    }
    if (isChange) {
        node().setPosition(leapSpot);
        node().setScaleX(coinFlip() ? 1.0f : -1.0f);
    }
    startTrick(jump, 1.0f);
    // Must follow startTrick(), which makes `ssRoot` the jump's player.
    ssRoot->setPartHidden("hamon_anime_1", true);
    ssRoot->setPartHidden("hamon_anime_2", true);
}

} // namespace kelp
