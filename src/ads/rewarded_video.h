#pragma once

#include "ads/ad_provider.h"
#include "engine/core/handle.h"

namespace kelp {

class ADFailPop;

// A pop's way to a rewarded video. Hold one as a member:
//
//     video.play("HouchiBonus", [this] { RewordCallback(); });
//
// It listens only while its own request is open, so one video pays once, and to nobody after the pop is destroyed.
class RewardedVideo : public Object {
public:
    // Does nothing while any rewarded video is under way. `onFinished` pays the reward. `onClosed` hears every result,
    // after that. A video that fails or never arrives opens the notice.
    void play(const std::string& placement, std::function<void()> onFinished,
              std::function<void(RewardedAdResult)> onClosed = {});

    // From an accepted request until its result.
    bool isOpen() const { return isOpen_; }

    // Unless a layout links one, it is made on the scene's pop layer when it is first needed.
    Handle<ADFailPop> aDFailPop;

private:
    void showFailure();

    bool isOpen_ = false;
};

} // namespace kelp
