/*
 * Plays a rewarded video for one owner and routes its result: a reward, a notice of failure, or
 * silence when the player cancels.
 */
#include "ads/rewarded_video.h"

#include "ads/ad_fail_pop.h"
#include "ads/ad_manager.h"
#include "frame/scene_controller.h"
#include "frame/scene_template.h"

namespace kelp {

void RewardedVideo::play(const std::string& placement, std::function<void()> onFinished,
                         std::function<void(RewardedAdResult)> onClosed) {
    AdManager& ads = AdManager::Instance();
    if (ads.acceptsRewardedAd()) {
        isOpen_ = true;
        // The callbacks are captured by value, because play() returns long before the result
        // arrives.
        ads.OnRewardedAdClosed.subscribe(this, [=, this, &ads](RewardedAdResult result) {
            ads.OnRewardedAdClosed.unsubscribe(this);
            // The request is closed before the callbacks run, so one of them can already start the
            // next video.
            isOpen_ = false;
            if (result == RewardedAdResult::Finished)
                onFinished();
            else if (result != RewardedAdResult::Canceled)
                showFailure();
            if (onClosed)
                onClosed(result);
        });
    }
    ads.PlayRewardedAd(placement);
}

void RewardedVideo::showFailure() {
    const auto& scene = SceneController::Instance().currentScene();
    // A notice that exists is used again. With neither a notice nor a scene, the failure is not
    // shown.
    if (!aDFailPop && scene)
        scene->popLayer->instantiate("VideoFailure", [this](Node& holder) { aDFailPop = ADFailPop::build(holder); });
    if (aDFailPop)
        aDFailPop->ShowWindow();
}

} // namespace kelp
