// The eight seconds that follow a paid training. Every motion in them is linear.

#include "management/training_pop.h"

#include "engine/common.h"
#include "frame/sound_manager.h"

#include <span>

namespace kelp {

namespace {

// Shared by the runner, the drops and the bubble.
constexpr int loopPasses = 3;

// A pose that is reached from `time` on, in `seconds`. The first of a table is where the node starts.
struct Pose {
    float time;
    float seconds;
    Vec2 position;
    float angle;
    float alpha = 1.0f;
};

// Each pose starts when the one before it ends, as in 0.16 + 0.13 = 0.29, so the motion has no
// gaps. The last ends at 0.81 + 0.19 = 1 s, the length of a pass.
constexpr std::array<Pose, 7> runnerPoses{{
    {0.00f, 0.00f, {413, -41}, 0},
    {0.00f, 0.16f, {170, -41}, 0},
    {0.16f, 0.13f, {89, 65}, -15.84f},
    {0.29f, 0.23f, {18, 65}, 0},
    {0.52f, 0.13f, {-79, 17}, 22.37f},
    {0.65f, 0.16f, {-137, -41}, 0},
    {0.81f, 0.19f, {-422, -41}, 0},
}};
// Both drops begin and end with an alpha of 0 and are opaque only in between.
constexpr std::array<Pose, 4> firstDropPoses{{
    {0.00f, 0.00f, {-65, -6}, 27.04f, 0},
    {0.40f, 0.10f, {-41.67f, -3.5f}, 21.48f},
    {0.50f, 0.13f, {-9, 0}, 13.69f},
    {0.63f, 0.13f, {34, -12}, -11.95f, 0},
}};
constexpr std::array<Pose, 3> secondDropPoses{{
    {0.00f, 0.00f, {-65, 10}, 65.04f, 0},
    {0.56f, 0.16f, {-15.5f, 10}, 37.39f},
    {0.72f, 0.13f, {31, 16}, 9.75f, 0},
}};

// The first pose is set at once and adds no tween; position, angle and alpha then move side by
// side for each later pose. The table must not be empty.
void addPoses(Sequence& sequence, Node& node, std::span<const Pose> poses) {
    node.setPosition(poses.front().position);
    node.setRotation(poses.front().angle);
    node.setAlpha(poses.front().alpha);
    for (const Pose& pose : poses.subspan(1))
        sequence.at(pose.time, moveTo(node, pose.position, pose.seconds).linear())
            .at(pose.time, rotateTo(node, pose.angle, pose.seconds).linear())
            .at(pose.time, fade(node, pose.alpha, pose.seconds).linear());
}

} // namespace

// Runs the whole celebration on one timeline and starts the looping parts from it once the strip
// is open. The flag set here makes OnGradeUpButton() refuse until the timeline completes.
void GradeUpPop::SetAnimationDefToComp() {
    isPopAnimationNow = true;
    SoundManager::Instance().SetBGMClip(0.3f);
    // CompleteItem must be transparent already: SetUI() shows it at 4.39 s, but it fades in only
    // from 5 s.
    for (const Handle<Node>& part : {Base1, Base2, ExpImageItem, CompleteItem, Item1, Item2, Item3})
        part->setAlpha(0.0f);
    WhiteBase->setAlpha(1.0f);
    AnimationItem->show();

    Sequence timeline(*this);
    const auto fadeAt = [&](float time, std::initializer_list<Handle<Node>> parts, float alpha, float seconds) {
        for (const Handle<Node>& part : parts)
            timeline.at(time, fade(part, alpha, seconds).linear());
    };
    fadeAt(0.0f, {DefaultItem, BaseImage}, 0.0f, 0.75f);
    // The strip takes 0.16 s to open, so the loops start at 1.16 s.
    timeline.at(1.0f, scaleY(WhiteBase, 1.0f, 0.16f).linear().from(0.0f)).callAt(1.16f, [this] {
        SetAseAnimation();
        SetCloudAnimation();
        SetFishAnimation();
        SetExpImgAnimation();
        playSE("TrainingSE1");
    });
    fadeAt(1.16f, {Base1, Base2, ExpImageItem}, 1.0f, 0.2f);
    fadeAt(3.16f, {WhiteBase, Base1, Base2}, 0.0f, 0.56f);
    // Ends at 3.16 + 1.23 = 4.39 s, just when SetUI() hides the track.
    fadeAt(3.16f, {ExpImageItem}, 0.0f, 1.23f);
    timeline.callAt(4.39f, [this] { SetUI(false); });

    timeline.callAt(5.0f, [] { playSE("TrainingSE2"); });
    fadeAt(5.0f, {CompleteItem, BaseImage}, 1.0f, 0.23f);
    fadeAt(5.6f, {Item1}, 1.0f, 0.16f);
    fadeAt(6.26f, {Item2}, 1.0f, 0.23f);
    timeline.callAt(6.49f, [this] { SetStarAnimation(); });
    fadeAt(8.2f, {Item3}, 1.0f, 0.2f);
    timeline.onComplete([this] {
        isPopAnimationNow = false;
        SoundManager::Instance().SetBGMClip(1.0f);
    });
}

// The old sequence is killed first, so that two of them never move the same nodes. Returns the
// member itself, ready to be filled.
Sequence& GradeUpPop::restart(Sequence& loop) {
    loop.kill();
    return loop = Sequence(*this);
}

void GradeUpPop::SetCloudAnimation() {
    restart(cloudAnimeSeq).append(moveX(Clouds, 110.0f, 3.5f).linear().from(0.0f));
}

void GradeUpPop::SetAseAnimation() {
    addPoses(restart(aseAnimeSeq), *Ase1, firstDropPoses);
    addPoses(aseAnimeSeq, *Ase2, secondDropPoses);
    aseAnimeSeq.wait(0.15f).loop(loopPasses);
}

void GradeUpPop::SetFishAnimation() {
    addPoses(restart(fishAnimeSeq), *FishImage, runnerPoses);
    fishAnimeSeq.loop(loopPasses);
}

void GradeUpPop::SetExpImgAnimation() {
    const auto hideDots = [this] {
        for (const Handle<Node>& dot : Dots)
            dot->hide();
    };
    hideDots();
    restart(expImgSeq);
    // The callbacks run after this list is gone, so each keeps its own copy of the dot's handle.
    // The moves are very short and serve to show the dots one after another.
    for (const auto& [time, dot] : {std::pair{0.13f, Dots[0]}, {0.4f, Dots[1]}, {0.66f, Dots[2]}})
        expImgSeq.at(time, moveY(ExpImage, 2.0f, 0.01f).linear().onComplete([dot] { dot->show(); }));
    expImgSeq.at(0.9f, moveY(ExpImage, 6.0f, 0.13f).linear())
        .at(1.03f, moveY(ExpImage, 2.0f, 0.2f).linear().onComplete(hideDots))
        .loop(loopPasses);
}

// curGrade is still the grade before the training, which makes it the index of the star just
// earned: from grade 2 that is Stars[2], the third. Higher grades reuse the last star. The stamp
// sounds as the star lands, 0.43 + 0.6 = 1.03 s after the start.
void GradeUpPop::SetStarAnimation() {
    const Handle<Node>& star = Stars.at(std::clamp(curGrade, 0, static_cast<int>(Stars.size()) - 1));
    star->show();
    star->setRotation(-180.0f);
    restart(starAnimeSeq)
        .at(0.43f, fade(star, 1.0f, 0.33f).linear().from(0.0f))
        .at(0.43f, rotateTo(star, 0.0f, 0.6f).linear())
        .at(0.43f, scale(star, 1.0f, 0.6f).linear().from(3.0f))
        .onComplete([] { playSE("StampSE"); });
}

} // namespace kelp
