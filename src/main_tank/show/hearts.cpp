/*
 * Sends out the hearts of each act from a pool and adds up the points of those that are popped. A
 * pattern takes hearts from the free list, sets their kind, size and path, and starts their
 * tweens. A heart's Touched event leads to the score and its Ended event puts it back on the list,
 * so a heart must not be launched again before it has ended.
 */
#include "main_tank/show/hearts.h"

#include "data/status_manager.h"
#include "engine/common.h"

namespace kelp {

namespace {

using Lane = ShowBubbleController::Lane;

constexpr float rainbowScale = 1.2f;
// A heart that vanishes in view shrinks for this long at the end of its path.
constexpr float shrinkTime = 0.1f;

constexpr Lane crossingLanes[] = {
    {{392, 0}, {-503, 140}, 0.25f, 8.56f, 0.6f},  {{369, 60}, {-421, 290}, 0.1f, 8.8f, 0.7f},
    {{381, 170}, {-541, 340}, 0.0f, 8.66f, 0.9f}, {{482, 180}, {-464, 360}, 0.2f, 8.86f, 0.7f},
    {{639, 10}, {-374, 230}, 1.25f, 9.63f, 0.8f}, {{607, 150}, {-463, 200}, 1.1f, 9.4f, 0.8f},
    {{458, 100}, {-388, 150}, 1.4f, 9.46f, 0.5f},
};

constexpr Lane fallingLanes[] = {
    {{-244.6f, 1000}, {-244.6f, -60}, 1.6f, 4.0f, 1.0f}, {{-156.6f, 1000}, {-156.6f, -60}, 2.1f, 4.5f, 1.0f},
    {{-0.6f, 1000}, {-0.6f, -60}, 2.5f, 4.9f, 1.0f},     {{87.3f, 1000}, {87.3f, -60}, 2.9f, 5.3f, 1.0f},
    {{250, 1000}, {250, -60}, 3.3f, 5.7f, 1.0f},
};

Tween shrinkAway(const ShowBubble& heart) {
    return scale(heart.BubbleParent, 0.0f, shrinkTime).linear();
}

} // namespace

void ShowBubbleController::StartAnimation(int type) {
    // Hidden hearts count as children too, so the pool is filled once and later acts find it
    // ready. The fountain alone uses all 30.
    while (node().childCount() < BUBBLE_MAX_NUM)
        AddNewBubble();
    if (type == 0 || type == 1)
        launchWaves(crossingLanes, 4.0f, type == 0 ? 1.0f : -1.0f, false);
    else if (type == 2)
        launchWaves(fallingLanes, 2.0f, 1.0f, true);
    else if (type == 3)
        launchFountain();
}

void ShowBubbleController::launchWaves(std::span<const Lane> lanes, float waveOffset, float side, bool shrinks) {
    // One number is drawn across both waves. With seven lanes it lies between 0 and 13, and 9
    // makes the third heart of the second wave the rainbow one.
    const int rainbow = randomBelow(2 * static_cast<int>(lanes.size()));
    int index = 0;
    for (const float wave : {0.0f, waveOffset}) {
        for (const Lane& lane : lanes) {
            const bool isRainbow = index++ == rainbow;
            // A side of -1 mirrors the lane: a start at x = 392 becomes -392.
            ShowBubble& heart = launch(isRainbow, {side * lane.from.x, lane.from.y}, {side * lane.to.x, lane.to.y},
                                       wave + lane.startTime, lane.endTime - lane.startTime);
            heart.node().setScaleX(side);
            // Set on each launch because a reused heart may still have the scale 0 of its last
            // shrink.
            heart.BubbleParent->setScale(isRainbow ? rainbowScale : lane.scale);
            // The shrink ends together with the path. The first falling lane of the second wave
            // starts shrinking at 2 + 4 - 0.1 = 5.9 seconds and arrives at 6.
            if (shrinks)
                play(shrinkAway(heart).delay(wave + lane.endTime - shrinkTime));
        }
    }
}

void ShowBubbleController::launchFountain() {
    constexpr int count = 30;
    const int rainbow = randomBelow(count);
    for (int i = 0; i < count; ++i) {
        // Five columns from -200 to 200, 100 apart, each heart up to 10 off its column.
        const float x = randomFloat(-10.0f, 10.0f) + 100.0f * float(i % 5) - 200.0f;
        const float size = i == rainbow ? rainbowScale : randomFloat(0.5f, 0.7f);
        const float delay = randomFloat(0.25f, 2.0f);
        const float duration = randomFloat(3.5f, 4.5f);
        ShowBubble& heart = launch(i == rainbow, {x, -160.0f}, {x, 1200.0f}, delay, duration);
        // The heart overshoots by 0.2, settles, and shrinks at the end. With a delay of 1 and a
        // duration of 4 it grows at 1.0, settles from 1.1, and shrinks from 4.9 until its path
        // ends at 5.0.
        Sequence(*heart.BubbleParent)
            .at(delay, scale(heart.BubbleParent, size + 0.2f, 0.1f).from(0.0f).linear())
            .at(delay + 0.1f, scale(heart.BubbleParent, size, 0.05f).linear())
            .at(delay + duration - shrinkTime, shrinkAway(heart));
    }
}

// The heart stays hidden until it sets off: a large one would reach into the tank from where it waits.
ShowBubble& ShowBubbleController::launch(bool isRainbow, Vec2 from, Vec2 to, float delay, float duration) {
    ShowBubble& heart = GetBubble();
    heart.SetType(isRainbow ? ShowBubble::Kind::Rainbow : ShowBubble::Kind::Normal);
    heart.SetPlayable();
    Node& body = heart.node();
    // Takes back the mirroring that a wave from the left may have set.
    body.setScale(1.0f);
    body.setPosition(from);
    play(moveTo(body, to, duration).linear().delay(delay).onStart([&body] { body.show(); })).onComplete([&heart] {
        heart.leave();
    });
    return heart;
}

void ShowBubbleController::AddNewBubble() {
    ShowBubble& heart = ShowBubble::build(node());
    heart.Touched.subscribe(this, &ShowBubbleController::AddPoint);
    // Ended puts the heart back on the free list, where GetBubble() takes from the end.
    heart.Ended.subscribe(this, [this, &heart] { ReleaseBubble(heart); });
    ReleaseBubble(heart);
}

ShowBubble& ShowBubbleController::GetBubble() {
    // Hearts of an earlier act can still be afloat, so the pool may have to grow beyond its first
    // size.
    if (freeList.empty())
        AddNewBubble();
    ShowBubble& heart = *freeList.back();
    freeList.pop_back();
    return heart;
}

void ShowBubbleController::AddPoint(ShowBubble::Kind bubbleType) {
    // The last hearts are still afloat when the time is up.
    if (!StatusManager::Instance().isShowNow)
        return;
    const bool isRainbow = bubbleType == ShowBubble::Kind::Rainbow;
    point += isRainbow ? spPoint : normalPoint;
    ++(isRainbow ? spNum : normalNum);
    PointAdded.raise(point);
}

} // namespace kelp
