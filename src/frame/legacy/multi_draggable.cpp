/*
 * Moves and scales a panel from raw touches. On each frame the fingers set a pan speed and a zoom
 * speed, both speeds decay, and with no finger down the panel glides and springs back; then the
 * hard limits are applied and the scale is changed. Pan speeds have the opposite sign to the
 * movement of the edges. The zoom comes last because edges and moveEdges convert with lastScale,
 * which has to stay the same until the panel has been moved.
 */
#include "frame/legacy/multi_draggable.h"

#include "engine/input/hit_area.h"
#include "engine/render/camera.h"
#include "ui/layers.h"

#include <algorithm>

namespace kelp::legacy {

namespace {

constexpr float smallestPanStep = 0.5f;
constexpr float springShare = 0.1f;

Vec2 halfDisplay() {
    return screenView().size() / 2;
}

Vec2 stagePosition(const Touch& touch) {
    return screenToWorld(touch.position) - screenView().center();
}

bool isOnScreenFurniture(const Touch& touch) {
    const auto hits = raycast(screenToWorld(touch.position));
    if (hits.empty())
        return false;
    // The layer may be set on an ancestor, so the whole chain above the topmost hit is searched.
    for (const Node* node = hits.front().get(); node; node = node->parent())
        if (node->sorting().layer >= layer::UI)
            return true;
    return false;
}

} // namespace

// The panel and the window along one direction.
struct MultiDraggable::Axis {
    float low;
    float high;
    float viewMin;
    float viewMax;
    float overMin;
    float overMax;

    bool isLargerThanView() const { return viewMax - viewMin < high - low; }

    // How far the edges move on this frame. A large panel has to cover the window, and a small one to stay inside it.
    float springBack(float control) const {
        const float lowGap = viewMin - low;
        const float highGap = viewMax - high;
        // The step must lie between pullUp and pullDown. A panel from -50 to 350 in a window from
        // 0 to 640 has 50 and 290, so at rest it moves up by 5, a tenth of the gap. For a large
        // panel the gaps change places, which keeps pullUp the smaller one.
        const float pullUp = isLargerThanView() ? highGap : lowGap;
        const float pullDown = isLargerThanView() ? lowGap : highGap;
        float step = -control;
        if (step < pullUp)
            step = (pullUp - control) * springShare;
        if (step > pullDown)
            step = (step + pullDown) * springShare;
        return step;
    }

    // How far the edges must move to come back within the limits.
    float excess(float scale) const {
        // With the default limits at scale 1, the right edge of a large panel may come in to 640 -
        // 100 = 540. An edge at 500 gives 40, and at scale 2 the allowance doubles to 200.
        if (isLargerThanView())
            return std::max(viewMax + scale * (viewMax - overMax) - high, 0.0f) +
                   std::min(viewMin + scale * (viewMin - overMin) - low, 0.0f);
        return std::max(overMin - low, 0.0f) + std::min(overMax - high, 0.0f);
    }

    // Up and down follow the same rules as left and right, but starting from the other end.
    Axis mirrored() const { return {-high, -low, -viewMax, -viewMin, -overMax, -overMin}; }
};

Rect MultiDraggable::edges() const {
    return Rect::centered((MoveTargetObj->position() - basePosition) * lastScale + halfDisplay(),
                          MoveTargetObj->size() * lastScale);
}

std::array<MultiDraggable::Axis, 2> MultiDraggable::axes() const {
    const Rect panel = edges();
    return {{{panel.left(), panel.right(), VIEW_STAGE_MIN_X, VIEW_STAGE_MAX_X, VIEW_STAGE_MIN_X_OVER,
              VIEW_STAGE_MAX_X_OVER},
             {panel.bottom(), panel.top(), VIEW_STAGE_MIN_Y, VIEW_STAGE_MAX_Y, VIEW_STAGE_MIN_Y_OVER,
              VIEW_STAGE_MAX_Y_OVER}}};
}

void MultiDraggable::moveEdges(Vec2 offset) {
    // The panel lies inside the scaled node: at scale 2, edges that must move by 10 need only 5
    // here.
    MoveTargetObj->setPosition(MoveTargetObj->position() + offset / lastScale);
}

void MultiDraggable::onStep() {
    const std::vector<Touch> touches = input().touches();
    if (touches.size() == 1)
        readOneFinger(touches[0]);
    else if (touches.size() == 2)
        readTwoFingers(touches[0], touches[1]);
    slowPan();
    // Three or more fingers are not read and do not start the glide either, but the limits and the
    // zoom still apply.
    if (touches.empty())
        glideAndSpringBack();
    holdAtLimits();
    zoom(touches.size() <= 1);
}

void MultiDraggable::readOneFinger(const Touch& touch) {
    const Vec2 position = stagePosition(touch);
    if (touch.phase == TouchPhase::Began && !isOnScreenFurniture(touch)) {
        touchPosition[0] = position;
        nowState = State::Swipe;
    } else if (touch.phase == TouchPhase::Moved && nowState == State::Swipe) {
        // Old minus new: a finger going from x 100 to 110 gives -10, and the edges move by +10.
        lastMoved = std::exchange(touchPosition[0], position) - position;
        if (std::max(std::abs(lastMoved.x), std::abs(lastMoved.y)) >= smallestPanStep) {
            positionControl = lastMoved;
            moveEdges(-lastMoved);
        }
    } else if (touch.phase == TouchPhase::Ended) {
        nowState = State::Default;
    }
}

void MultiDraggable::readTwoFingers(const Touch& first, const Touch& second) {
    const std::array now{stagePosition(first), stagePosition(second)};
    if (second.phase == TouchPhase::Began) {
        touchPosition = now;
        nowState = State::Default;
        return;
    }
    if (second.phase == TouchPhase::Moved) {
        const std::array before = std::exchange(touchPosition, now);
        const Vec2 firstStep = now[0] - before[0];
        const Vec2 secondStep = now[1] - before[1];
        // Steps of 10 and 8 in the same direction differ by 2, less than 8, and are no pinch. In
        // opposite directions they differ by 18 and start one, which then lasts even if the
        // fingers move together again.
        const bool moveTogether = (secondStep - firstStep).length() < std::min(firstStep.length(), secondStep.length());
        if (nowState == State::Default && !moveTogether)
            nowState = State::Pinch;
        if (nowState == State::Pinch) {
            positionControl = {};
            // Fingers that part from 200 to 250 units give 0.1, which zoom slows before it is
            // added to the scale.
            distanceControl = ((now[1] - now[0]).length() - (before[1] - before[0]).length()) * pinchSpeed;
        }
    }
    // The finger that stays goes on panning.
    if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
        // The next pan step is measured from here; the lifted finger's position would make the
        // panel jump.
        touchPosition[0] = second.phase == TouchPhase::Ended ? now[0] : now[1];
        nowState = State::Swipe;
    }
}

void MultiDraggable::slowPan() {
    positionControl = positionControl * slideGensoku;
    // A swipe that came to rest leaves no inertia.
    if (const float lastStep = lastMoved.length(); lastStep >= 1e-5f && lastStep < 1.0f)
        lastMoved = positionControl = {};
}

void MultiDraggable::glideAndSpringBack() {
    const auto [across, upward] = axes();
    // The mirrored axis takes the vertical speed negated and returns a negated step, so both signs
    // are turned.
    const Vec2 step{across.springBack(positionControl.x), -upward.mirrored().springBack(-positionControl.y)};
    positionControl = -step;
    moveEdges(step);
}

void MultiDraggable::holdAtLimits() {
    const auto [across, upward] = axes();
    const Vec2 correction{across.excess(lastScale), upward.excess(lastScale)};
    if (correction == Vec2{})
        return;
    moveEdges(correction);
    // Without this the leftover speed would press against the limit again on the next frame.
    positionControl = {};
}

void MultiDraggable::zoom(bool springsBack) {
    distanceControl *= pinchGensoku;
    // Replaces what is left of the pinch: at scale 3.2 with a maximum of 3, the change is -0.02.
    // During a pinch only the outer limits hold.
    if (springsBack && lastScale > SCALE_MAX)
        distanceControl = (SCALE_MAX - lastScale) * springShare;
    else if (springsBack && lastScale < SCALE_MIN)
        distanceControl = (SCALE_MIN - lastScale) * springShare;
    // Starts from the node's own scale, so a value given through setScale is taken up here.
    lastScale = std::clamp(ScaleTargetObj->scale().x + distanceControl, SCALE_MIN_OVER, SCALE_MAX_OVER);
    setScale(lastScale);
}

} // namespace kelp::legacy
