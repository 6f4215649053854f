#pragma once

#include <string>

// What AdManager asks of a source of ads, and how videos end.
namespace kelp {

class Node;

enum class RewardedAdResult {
    // Watched to the end: the reward is earned.
    Finished = 0,
    Canceled = 1,
    Failed = 2,
    Timeout = 3,
};
enum class InterstitialResult { Finished = 0, Canceled = 1, Failed = 2 };
enum class VideoResult { Hidden = 0, Error = 1, LoadCancel = 2, LoadTimeout = 3 };
enum class VideoAdType { Interstitial = 0, RewardedAd = 1 };

// Show and Hide say whether an ad is meant to be seen. Deactivate and Activate take it away for a stay in the
// background and bring it back.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    virtual void InitBanner() = 0;
    virtual void SetIdfaBanner(const std::string& /*idfa*/) {}
    virtual bool IsReadyBanner() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ActivateBanner() = 0;
    virtual void DeactivateBanner() = 0;
    virtual void ReloadAdBanner() {}
};

class IMRecAd {
public:
    virtual ~IMRecAd() = default;

    virtual void InitMRec() = 0;
    virtual void SetIdfaMRec(const std::string& /*idfa*/) {}
    virtual bool IsReadyMRec() const = 0;
    // Over the rectangle of a node in a canvas; without one, where it last was.
    virtual void ShowMRec(const Node* rect) = 0;
    virtual void HideMRec() = 0;
    virtual void ActivateMRec() = 0;
    virtual void DeactivateMRec() = 0;
    virtual void ReloadAdMrec() {}
};

// It reports the start and the end of every video to AdManager.
class IVideoAd {
public:
    virtual ~IVideoAd() = default;

    virtual void InitVideoAd() = 0;
    // Starts the ad network.
    virtual void SetIdfaVideoAd(const std::string& idfa) = 0;
    virtual void ActivateVideoAd() {}
    virtual void DeactivateVideoAd() {}
    virtual void ShowDebugger() = 0;
    virtual void CloseDebugger() {}

    virtual bool IsReadyInterstitial() const = 0;
    virtual void PlayInterstitial() = 0;
    virtual float GetElapsedSecInterstitial() const = 0;
    virtual void ResetElapsedSecInterstitial() = 0;

    virtual bool IsReadyRewardedAd() const = 0;
    virtual void PlayRewardedAd() = 0;
    // Gives up waiting for the video to load.
    virtual void CancelRewardedAd() = 0;
    virtual float GetElapsedSecRewardedAd() const = 0;
    virtual void ResetElapsedSecRewardedAd() = 0;
};

} // namespace kelp
