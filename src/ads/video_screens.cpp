/*
 * Animates two waiting screens by adding up frame time in onStep. The first bounces its caption
 * while isAnimationNow is set and steps through its scan lines on a timer of their own; the second
 * turns a mark by fixed steps.
 */
#include "ads/video_screens.h"

#include "engine/core/time.h"
#include "frame/click_bindings.h"

namespace kelp {

namespace {

constexpr float captionY = 190.0f;
constexpr float bounceHeight = 30.0f;
constexpr float bounceSeconds = 0.7f;
constexpr float tickSeconds = 0.1f;
constexpr float markStep = 30.0f;

} // namespace

void PreInter::_start() {
    // Out of the scene, whose canvases all lie below the loading overlay of a scene change.
    node().keepAcrossScenes();
    BasePreInter::_start();
    deltaTime = 0.0f;
    deltaTime2 = 0.0f;
    TextImage->setY(captionY);
    tvLineIndex = 0;
    SetTVLines();
}

void PreInter::_stop() {
    BasePreInter::_stop();
    // A negative time is the switch that halts the scan lines in onStep; _start sets it to 0 to
    // run them again.
    deltaTime2 = -1.0f;
}

void PreInter::SetTVLines() {
    for (std::size_t i = 0; i < TVLines.size(); ++i)
        TVLines[i]->setShown(i == tvLineIndex);
}

void PreInter::onStep() {
    if (isAnimationNow) {
        deltaTime += frameSeconds;
        // Rises and falls in straight lines: y is 190 at 0 s, 220 at 0.35 s and 190 again at 0.7
        // s.
        constexpr float half = bounceSeconds / 2;
        if (deltaTime > bounceSeconds)
            isAnimationNow = false;
        else
            TextImage->setY(captionY + bounceHeight * (1.0f - std::abs(deltaTime - half) / half));
    }
    if (deltaTime2 >= 0.0f) {
        deltaTime2 += frameSeconds;
        if (deltaTime2 > tickSeconds) {
            deltaTime2 = 0.0f;
            // Wraps to the first line after the last. TVLines must not be empty, or this divides
            // by zero.
            tvLineIndex = (tvLineIndex + 1) % TVLines.size();
            SetTVLines();
        }
    }
}

void VideoLoading::onWake() {
    bindClick(this, CancelButton, &VideoLoading::OnCloseButton);
}

void VideoLoading::Show() {
    BaseVideoLoading::Show();
    StartBallAnimation();
}

void VideoLoading::StartBallAnimation() {
    deltaTime = 0.0f;
    curAngle = 360.0f;
    nowLoading->setRotation(curAngle);
}

void VideoLoading::onStep() {
    deltaTime += frameSeconds;
    if (deltaTime < tickSeconds)
        return;
    deltaTime = 0.0f;
    // Steps down through 360, 330 and so on to 30 and 0, then starts from 360, so the angle is
    // never negative.
    curAngle = curAngle < markStep ? 360.0f : curAngle - markStep;
    nowLoading->setRotation(curAngle);
}

} // namespace kelp
