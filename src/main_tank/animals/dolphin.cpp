/*
 * Plays each visit as one Sequence that is built in advance. setNextMove() lays out the crossing
 * and the return, and appendGreeting() adds the bobbing and the exit; SetNewPos() starts straight
 * at the bobbing. Changes of pose, place and layer sit in onStart callbacks, because they must
 * wait for their leg. `moveComp` is false from the start of a visit until the last leg completes.
 */
#include "main_tank/animals/dolphin.h"

#include "engine/common.h"
#include "ui/layers.h"

namespace kelp {

namespace {

// How far beyond its area it turns round.
constexpr float overshoot = 200.0f;
// It comes to rest this far below where it came in.
constexpr float descent = 100.0f;

float passTime() {
    return randomFloat(4.0f, 7.0f);
}

} // namespace

void Iruka::assemble() {
    fishType = 1001;
    addFrames("イルカ", "abcd");
}

void Iruka::onDestroy() {
    logDebug("ondestory");
    MainAnimal::onDestroy();
}

// Swimming alternates frames 0 and 1, rearing 2 and 3. A frame left over from the other pose leads
// to the first of the new pair: rearing at 1 goes to 2, swimming at 3 goes to 0.
void Iruka::changeForm() {
    if (curAnimeType == Pose::Rearing)
        curFrame = curFrame == 2 ? 3 : 2;
    else
        curFrame = curFrame == 0 ? 1 : 0;
    MainSpriteRenderer->setSprite(sprites.at(static_cast<std::size_t>(curFrame)));
}

void Iruka::strike(Pose pose) {
    curAnimeType = pose;
    changeFormTime = pose == Pose::Rearing ? 1.0f : usualFrameTime;
    // Called after the pose is set, so that a frame of the new pair shows at once. The lines below
    // undo the mirroring and tilt of the leg before.
    changeForm();
    node().setScaleX(-1.0f);
    MySprite->setRotation(0.0f);
}

float Iruka::farRight() const {
    return movableArea.right() + overshoot;
}

void Iruka::setNextMove() {
    logDebug("setNextMove");
    // With an area of no size nothing is built, and the running sequence and `moveComp` stay as
    // they are.
    if (movableArea.size() == Vec2{})
        return;
    curAnimeType = Pose::Swimming;
    moveComp = false;

    // With top 300, height 600 and a draw of 0.5 this is 300 - 200 - 200 = -100. The path begins
    // and ends at this height and peaks 100 above it halfway.
    const float arcY = movableArea.top() - 200.0f - (movableArea.height - 200.0f) * randomFloat();
    const float arcTime = passTime();
    node().setSortingLayer(layer::BigTankFish2);
    node().setPosition({movableArea.left() - overshoot, arcY});
    node().setScaleX(-1.0f);
    sequence = Sequence(*this)
                   .append(moveX(node(), farRight(), arcTime).linear())
                   .join(rotateTo(MySprite, 40.0f, arcTime).from(20.0f).linear())
                   .at(0.0f, moveY(node(), arcY + 100.0f, arcTime / 2))
                   .at(arcTime / 2, moveY(node(), arcY, arcTime / 2).ease(Ease::InQuad));

    // Drawn now and passed on, so that the return leg ends exactly where the greeting begins, at
    // `topY - descent`.
    const float topY = movableArea.top() - 100.0f - (movableArea.height - 400.0f) * randomFloat();
    const float returnTime = passTime();
    const auto turnRound = [this, topY] {
        node().setPosition({farRight(), topY});
        node().setScaleX(1.0f);
        node().setSortingLayer(layer::BigTankFish3);
        // Tilts the sprite along its path, in degrees: in an area 800 wide the drop is 100 over
        // 600, about 9.5 degrees.
        MySprite->setRotation(std::atan2(descent, movableArea.width / 2 + overshoot) / radians(1.0f));
    };
    sequence.wait(2.0f)
        .append(moveX(node(), 0.0f, returnTime).onStart(turnRound))
        .join(moveY(node(), topY - descent, returnTime).linear());
    appendGreeting(topY);
}

void Iruka::SetNewPos() {
    logDebug("SetNewPos");
    sequence.kill();
    // appendGreeting() adds to whatever `sequence` holds, so the old visit must be gone first.
    sequence = Sequence(*this);
    moveComp = false;
    curAnimeType = Pose::Rearing;
    const float topY = movableArea.top() - 50.0f - (movableArea.height - 400.0f) * randomFloat();
    node().setSortingLayer(layer::BigTankFish3);
    node().setPosition({0.0f, topY - descent});
    appendGreeting(topY);
}

// Bobs in the middle of the tank, then leaves to the right, climbing back to `topY`.
void Iruka::appendGreeting(float topY) {
    const float restY = topY - descent;
    const auto bob = [this](float y) { return moveY(node(), y, randomFloat(2.0f, 5.0f)).ease(Ease::InOutQuad); };
    sequence.append(bob(restY - 50.0f).onStart([this] { strike(Pose::Rearing); }))
        .append(bob(restY))
        .append(bob(restY - 50.0f));

    const float leaveTime = passTime();
    // Jumps to 50 below the last bob before the climb: with `topY` 200, rest is 100, the last bob
    // ends at 50, and the exit runs from 0 up to 200.
    const auto dive = [this, restY] {
        strike(Pose::Swimming);
        node().setPosition({0.0f, restY - 100.0f});
        node().setSortingLayer(layer::BigTankFish4);
    };
    sequence.append(moveX(node(), farRight(), leaveTime).linear().onStart(dive))
        .join(moveY(node(), topY, leaveTime).ease(Ease::InQuad))
        .join(rotateTo(MySprite, -30.0f, leaveTime).linear())
        .onComplete([this] { moveComp = true; });
}

} // namespace kelp
