/*
 * Shows, parks and closes the screens around a video by moving or hiding their nodes, so one
 * instance can serve many showings.
 */
#include "ads/ad_screens.h"

#include "engine/core/log.h"

namespace kelp {

void resetPlacement(Node& screen) {
    screen.setPosition({});
    screen.setScale(1.0f);
    screen.setRotation(0.0f);
}

void parkOutOfView(Node& screen) {
    screen.keepAcrossScenes();
    screen.setPosition({-10000.0f, -10000.0f});
}

void BasePreInter::_start() {
    logDebug("BasePreInter._start!");
    isAnimationNow = true;
    resetPlacement(node());
    node().show();
}

void BasePreInter::_stop() {
    logDebug("BasePreInter._stop!");
    isAnimationNow = false;
    // A node that is already being destroyed must not be kept for the next scene.
    if (isDoomed())
        return;
    parkOutOfView(node());
}

void BasePreInter::onDestroy() {
    if (isAnimationNow)
        _stop();
}

void BaseVideoLoading::Show() {
    _isShown = true;
    node().show();
}

void BaseVideoLoading::Close(bool isCancel) {
    // The flag falls before the event, so a listener that asks IsShown() gets false.
    _isShown = false;
    node().hide();
    OnClosed.raise(isCancel ? CLOSED_REASON::CANCEL : CLOSED_REASON::CLOSE);
}

} // namespace kelp
