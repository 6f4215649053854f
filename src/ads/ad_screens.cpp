#include "ads/ad_screens.h"

#include "engine/core/log.h"

namespace kelp {

void BasePreInter::_start() {
    logDebug("BasePreInter._start!");
    isAnimationNow = true;
    node().setPosition({});
    node().setScale(1.0f);
    node().setRotation(0.0f);
    node().show();
}

void BasePreInter::_stop() {
    logDebug("BasePreInter._stop!");
    isAnimationNow = false;
    if (isDoomed())
        return;
    node().keepAcrossScenes();
    node().setPosition({-10000.0f, -10000.0f});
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
    _isShown = false;
    node().hide();
    OnClosed.raise(isCancel ? CLOSED_REASON::CANCEL : CLOSED_REASON::CLOSE);
}

} // namespace kelp
