/*
 * Flies the ray on one of two courses, chosen by coin flip: a straight glide or a fixed loop.
 * chooseFlight() opens a fresh Sequence, and glideTo() or flyLoop() fills it; its completion sets
 * `moveComp`. changeForm() beats the wings while the flight is Glide and leaves the sprite alone
 * during a loop, where each leg sets its own frame.
 */
#include "main_tank/animals/manta.h"

#include "engine/common.h"
#include "ui/layers.h"

namespace kelp {

namespace {

constexpr float offStageX = 600.0f;

struct WingPose {
    int frame;
    float seconds;
};
// The beat repeats frames 0, 2, 3, 2, 1 and dwells on frame 3.
constexpr WingPose type1Frames[] = {{0, 0.15f}, {2, 0.15f}, {3, 1.0f}, {2, 0.3f}, {1, 0.3f}};

// Each segment has a frame of its own, counting up from `firstLoopFrame`.
struct LoopSegment {
    Vec2 to;
    float seconds;
    SortingLayer layer;
};
constexpr int firstLoopFrame = 4;
constexpr Vec2 loopStart{0, 240};
// The ten segments use frames 4 to 13, the last of the 14 that assemble() names. Another segment
// needs another letter there, or showFrame() throws.
constexpr LoopSegment loopPath[] = {
    {{150, 270}, 2.0f, layer::BigTankFish2},  {{160, 280}, 0.3f, layer::BigTankFish3},
    {{150, 300}, 0.3f, layer::BigTankFish3},  {{120, 320}, 0.5f, layer::BigTankFish4},
    {{90, 340}, 0.4f, layer::BigTankFish4},   {{50, 350}, 0.4f, layer::BigTankFish4},
    {{0, 350}, 0.4f, layer::BigTankFish4},    {{-50, 330}, 0.4f, layer::BigTankFish4},
    {{-110, 290}, 0.4f, layer::BigTankFish3}, {{-160, 240}, 0.5f, layer::BigTankFish2},
};

} // namespace

void Manta::assemble() {
    fishType = 1002;
    addFrames("マンタ", "abcdefghijklmn");
}

void Manta::showFrame(int frame) {
    curFrame = frame;
    MainSpriteRenderer->setSprite(sprites.at(static_cast<std::size_t>(frame)));
}

void Manta::changeForm() {
    if (curAnimeType == Flight::Loop)
        return;
    // The place wraps from 4 to 0. A new animal stands at 0, so its first change shows entry 1,
    // which is frame 2.
    type1CurFrame = (type1CurFrame + 1) % std::size(type1Frames);
    // The second pose is held as long as the first was, which for a new animal is the usual time.
    if (type1CurFrame != 1)
        changeFormTime = type1Frames[type1CurFrame].seconds;
    showFrame(type1Frames[type1CurFrame].frame);
}

void Manta::chooseFlight() {
    curAnimeType = coinFlip() ? Flight::Loop : Flight::Glide;
    moveComp = false;
    node().setSortingLayer(layer::BigTankFish2);
    // Callers append their legs after this; anything appended earlier is lost with the old
    // sequence.
    sequence.kill();
    sequence = Sequence(*this).onComplete([this] { moveComp = true; });
}

float Manta::glideDepth() const {
    // With bottom -300, height 600 and a draw of 0.5 this is -300 + 200 + 200 = 100.
    return movableArea.bottom() + 200.0f + (movableArea.height - 200.0f) * randomFloat();
}

void Manta::setNextMove() {
    if (movableArea.size() == Vec2{})
        return;
    chooseFlight();
    if (curAnimeType == Flight::Loop) {
        flyLoop();
        return;
    }
    // It comes back in on the side where it left.
    const float startX = node().x() < 0.0f ? -offStageX : offStageX;
    const float y = glideDepth();
    // The start is up to 50 off the target's height, which slants the course a little. After a
    // loop, which ends at x -160, the glide starts at -600.
    node().setPosition({startX, y + randomFloat(-50.0f, 50.0f)});
    glideTo({-startX, y});
}

void Manta::SetNewPos() {
    chooseFlight();
    node().setPosition({100.0f, 300.0f});
    glideTo({-offStageX, glideDepth()});
}

void Manta::glideTo(Vec2 target) {
    // A finished loop leaves the sprite faded out, and the glide would be invisible without this.
    MainSpriteRenderer->setAlpha(1.0f);
    // Compares with the present position, so the node must be placed before glideTo() is called.
    MainSpriteRenderer->flipX = target.x > node().x();
    sequence.append(moveTo(node(), target, 10.0f).linear());
}

void Manta::flyLoop() {
    showFrame(firstLoopFrame);
    MainSpriteRenderer->flipX = true;
    node().setPosition(loopStart);
    int frame = firstLoopFrame;
    for (const LoopSegment& segment : loopPath) {
        // `segment` and `frame` are captured by value because the callback runs long after this
        // loop has moved on.
        sequence.append(moveTo(node(), segment.to, segment.seconds).linear().onStart([this, segment, frame] {
            node().setSortingLayer(segment.layer);
            showFrame(frame);
        }));
        ++frame;
    }
    // The segments add up to 5.6 seconds: the fade in fills the first one, and the fade out from
    // 5.1 ends with the last. A change of timing in `loopPath` must be matched here.
    sequence.at(0.0f, fade(MainSpriteRenderer, 1.0f, 2.0f).from(0.0f).linear())
        .at(5.1f, fade(MainSpriteRenderer, 0.0f, 0.5f).linear());
}

} // namespace kelp
