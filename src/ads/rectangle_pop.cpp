/*
 * Shows the medium rectangle over a target node and plays a rewarded video on a button, writing
 * the outcome to the log and, on success, to a text.
 */
#include "ads/rectangle_pop.h"

#include "ads/ad_manager.h"
#include "engine/common.h"
#include "frame/click_bindings.h"

namespace kelp {

void RectanglePop::onWake() {
    bindClick(this, VideoButton, &RectanglePop::playVideo);
    bindClick(this, CloseButton, &RectanglePop::_stop);
}

void RectanglePop::_start() {
    node().show();
    node().setWorldPosition({});
    // Comes after the move to the origin, so that the target already stands where the ad belongs.
    AdManager::Instance().ShowRectan(adTarget);
}

void RectanglePop::_stop() {
    node().setWorldPosition({2000.0f, 0.0f});
    AdManager::Instance().CloseRectan();
    node().hide();
}

// Not through a RewardedVideo, which would answer a failure with a notice.
void RectanglePop::playVideo() {
    AdManager& ads = AdManager::Instance();
    // Listens only if the request will be accepted; otherwise it would hear the result of somebody
    // else's video.
    if (ads.acceptsRewardedAd())
        ads.OnRewardedAdClosed.subscribe(this, &RectanglePop::RewardedAdClosedCallback);
    ads.PlayRewardedAd("RectanglePop");
}

void RectanglePop::RewardedAdClosedCallback(RewardedAdResult result) {
    // Removed first, so each accepted request is answered once.
    AdManager::Instance().OnRewardedAdClosed.unsubscribe(this, &RectanglePop::RewardedAdClosedCallback);
    // Failed and Timeout share the second message.
    if (result != RewardedAdResult::Finished)
        return logDebug("{}", result == RewardedAdResult::Canceled ? "全部見てない" : "再生失敗");
    debugText->setText("動画再生完了　報酬：Finished");
    logDebug("{}", debugText->text());
}

} // namespace kelp
