#pragma once

#include "ads/ad_provider.h"
#include "frame/singleton.h"
#include "platform/ad_network.h"

namespace kelp {

// The game's one provider of ads: it turns AdManager's wishes into calls of the ad network, and the network's events,
// which it takes once a frame, into results. Before the network has started it only remembers what should be shown.
class AppLovinMaxAd : public Singleton<AppLovinMaxAd>, public IBannerAd, public IMRecAd, public IVideoAd {
public:
    static constexpr int MRecWidth = 300;
    static constexpr int MRecHeight = 250;

    // The node's rectangle in screen pixels, with y counted from the top. All zero for a node outside every canvas.
    static Rect ConvertRectOnScreen(const Node& rectTrans);

    void InitBanner() override;
    bool IsReadyBanner() const override { return adNetwork().isInitialized() && _hasAdUnitIds; }
    void ShowBanner() override;
    void HideBanner() override;
    void ActivateBanner() override;
    void DeactivateBanner() override;
    Rect GetBannerLayout() const { return adNetwork().layout(AdFormat::Banner); }

    void InitMRec() override;
    bool IsReadyMRec() const override { return adNetwork().isInitialized() && _isCompletedSetupMRec; }
    void ShowMRec(const Node* rect) override;
    void HideMRec() override;
    void ActivateMRec() override;
    void DeactivateMRec() override;
    Rect GetMRecLayout() const { return adNetwork().layout(AdFormat::Rectangle); }

    void InitVideoAd() override;
    void SetIdfaVideoAd(const std::string& idfa) override;
    void ShowDebugger() override;
    bool IsReadyInterstitial() const override { return logReadiness(interstitial); }
    void PlayInterstitial() override;
    float GetElapsedSecInterstitial() const override { return interstitial.elapsedSeconds(); }
    void ResetElapsedSecInterstitial() override { interstitial.restartClock(); }
    bool IsReadyRewardedAd() const override { return logReadiness(rewarded); }
    void PlayRewardedAd() override;
    void CancelRewardedAd() override;
    float GetElapsedSecRewardedAd() const override { return rewarded.elapsedSeconds(); }
    void ResetElapsedSecRewardedAd() override { rewarded.restartClock(); }

protected:
    void onWake() override;
    void onStep() override;

private:
    // One of the two kinds of video.
    struct Video {
        AdFormat format;
        // For the log.
        const char* name;
        const char* label;
        std::string adUnitId;
        std::int64_t lastPlayedTime = 0;
        int retryLoadAttempt = 0;

        bool isLoaded() const;
        float elapsedSeconds() const;
        void restartClock();
    };

    void GetAdUnitIds();
    void InitSDK();
    void OnSdkInitializedEvent();
    void setBannerShown(std::string_view caller, bool isShown);
    void SetupMRec();
    void measureMRec();
    void placeMRec();
    void onMRecEvent(const AdEvent& event);

    static bool logReadiness(const Video& video);
    static void load(const Video& video);
    Task interstitialTask();
    Task rewardedTask();
    void onVideoEvent(Video& video, const AdEvent& event);
    void onVideoEnded(const Video& video, VideoResult result);
    void ClosedInterstitial(bool isSuccess);
    void ClosedRewardedAd(VideoResult result);

    bool _hasAdUnitIds = false;
    std::string _adUnitIdBn;
    std::string _adUnitIdRc;
    bool _useBanner = false;
    bool _useMRec = false;
    bool _useVideoAd = false;

    bool _isShownBanner = false;
    bool _isShownMRec = false;
    bool _isCompletedSetupMRec = false;
    Handle<const Node> mrecTarget;
    // As ConvertRectOnScreen() gives it.
    Rect _mrecRealRect;

    Video interstitial{AdFormat::Interstitial, "Interstitial", "インステ動画"};
    Video rewarded{AdFormat::Rewarded, "RewardedAd", "リワード動画"};
    TaskHandle _playTaskRV;
    bool _isGiveReward = false;
};

} // namespace kelp
