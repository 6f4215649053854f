#pragma once

#include "ads/ad_provider.h"
#include "ads/ad_screens.h"
#include "frame/main_engine.h"

namespace kelp {

// The one place through which the game plays, places and hides advertising. Pops ask for their videos through a
// RewardedVideo, and scenes for interstitials through SceneController.
//
// Show and Close say whether an ad is meant to be on the screen. Hide takes it away for a while, and Unhide brings back
// what is still meant to be there.
class AdManager : public Singleton<AdManager> {
public:
    // ---- Videos. A refused request raises nothing; the result of an accepted one may come before the call returns.

    bool acceptsRewardedAd() const { return _isActive && !_isPlayingRV; }
    bool acceptsInterstitial() const { return _isActive && !_isPlayingIS; }
    void PlayRewardedAd(const std::string& eventName);
    void PlayInterstitial(const std::string& eventName);

    bool IsReadyInterstitial() const { return _videoAd->IsReadyInterstitial(); }
    bool IsReadyRewardedAd() const { return _videoAd->IsReadyRewardedAd(); }
    // From an accepted request until its result.
    bool IsPlayingInterstitial() const { return _isPlayingIS; }
    bool IsPlayingRewardedAd() const { return _isPlayingRV; }
    bool IsPlayingVideoAd() const { return _isPlayingIS || _isPlayingRV; }
    // Since the last interstitial, or the launch.
    float GetLastInterSec() const { return _videoAd->GetElapsedSecInterstitial(); }
    void ResetLastInterSec() { _videoAd->ResetElapsedSecInterstitial(); }
    void ShowVideoAdDebugger() { _videoAd->ShowDebugger(); }

    Event<VideoAdType> OnBeforePlayVideoAd;
    Event<InterstitialResult> OnInterstitialClosed;
    Event<RewardedAdResult> OnRewardedAdClosed;

    // ---- For the provider of the videos

    void WillPlayInterstitial() { WillPlayVideo(VideoAdType::Interstitial); }
    void WillPlayRewardedAd() { WillPlayVideo(VideoAdType::RewardedAd); }
    void DidPlayInterstitial(InterstitialResult result);
    void DidPlayRewardedAd(RewardedAdResult result);
    // These two answer false when there is no such screen.
    bool ShowPreInter();
    bool ShowVideoLoading();
    void ClosePreInter();
    void CloseVideoLoading();
    bool IsFinishedPreInterAnimation() const { return _preInter && _preInter->IsCompleted(); }
    bool IsShownVideoLoading() const { return _videoLoading && _videoLoading->IsShown(); }

    // ---- The footer banner and the one medium rectangle

    void ShowFooter();
    void HideFooter() { _footerAd->HideBanner(); }
    void UnhideFooter();
    void CloseFooter();
    bool IsShownFooter() const { return _isShownFooter; }

    // Over the rectangle of `target`, a node in a canvas; without one, over the last.
    void ShowRectan(const Handle<Node>& target);
    void HideRectan() { _rectanAd->HideMRec(); }
    void UnhideRectan();
    void CloseRectan();
    bool IsShownRectan() const { return rectan.isShown; }

    // The same rectangle in the frame of the still interstitial.
    void ShowInterAdRectan(const Handle<Node>& target);
    void HideInterAdRectan() { _rectanAd->HideMRec(); }
    void UnhideInterAdRectan();
    void CloseInterAdRectan();

    void HideAds();
    void UnhideAds();
    void ActivateAllAds();
    void DeactivateAllAds();
    // Leaves the still interstitial and the screens around the videos alone.
    void CloseAllAdsWithJisha();
    void fukkiAll() { ActivateAllAds(); }
    void chudanAll() { DeactivateAllAds(); }
    void stopAdAll() { CloseAllAdsWithJisha(); }

    // ---- The in-house screens. Without an anchor they open on the current scene's ad layer.

    // The still interstitial, unless something stands in its way.
    void callInterAdMC(InterKubun kubun);
    void _stop_interAdMC();
    bool _is_disp_interAdMC() const { return interAdMC && interAdMC->isStart(); }
    bool isAvailableInterAdWebView() const { return _rectanAd->IsReadyMRec(); }
    // Whether it opens after `houchiSec` seconds without a touch.
    void setHouchiDisp(bool useHouchiDisp, float houchiSec);
    // Whether it may open on a return from the background.
    void setChudanFukkiOn(bool flg) { _chudanFukkiOn = flg; }
    void onRegistPushIOS() { _ignoreOneTimeInterAd = true; }

    void useJishaWall(std::string bgImgPath, std::string closeBtnImgPath, std::string titleImgPath);
    void _start_jishaWall(Node* anchorTrans = nullptr);
    void _stop_jishaWall();
    bool _is_disp_jishaWall() const { return _jishaWall && _jishaWall->isStart(); }

    // Once for each launch or reboot, unless it is forced.
    void _start_jishaZengamen(Node* anchorTrans = nullptr, bool forceDisplay = false);
    void _stop_jishaZengamen();
    bool _is_disp_jishaZengamen() const { return _zengamen && _zengamen->isStart(); }
    void onReboot() { _zengamenDispCount = 0; }

    bool sinsaCheck() const { return true; }
    // Review mode: no footer, no rectangle and no still interstitial.
    bool _isSinsaMode = false;

    // ---- The advertising identifier. No ad is ready before it has arrived; the title asks for it.

    void GetIDFA();
    const std::optional<std::string>& IDFA() const { return _idfa; }
    // The answer to a request for tracking, from 0 (not determined) to 3 (authorised).
    void OnAuthorizationRequestDone(int status);
    Task SetDummyIDFA();

protected:
    void onWake() override;
    void onStep() override;

private:
    struct Placement {
        Handle<Node> target;
        bool isShown = false;
    };

    void InitializeAds();
    void OnDeactiveHandler();
    void OnActiveHandler();
    void WillPlayVideo(VideoAdType type);
    void DidPlayVideo(VideoAdType type);
    void OnVideoLoadingClosed(BaseVideoLoading::CLOSED_REASON reason);
    void RewardedAdLoadWaitingTimeoutCheck();
    void countIdleTime();
    void showRectangle(Placement& placement, const Handle<Node>& target, std::string_view caller);
    const char* whyNoInterAdMC() const;
    void OnCloseInterAdMC();
    void RequestIDFA();
    void CompletionIDFA(const std::string& idfa);

    // Makes the screen unless it is still there, and centres it in `anchor`. False if there is no such template.
    template <class Screen>
    bool place(Handle<Screen>& screen, std::string_view templateName, Node* anchor = nullptr);

    // The providers are managers, so they last as long as this one.
    IBannerAd* _footerAd = nullptr;
    IMRecAd* _rectanAd = nullptr;
    IVideoAd* _videoAd = nullptr;
    std::optional<std::string> _idfa;

    bool _isActive = true;
    std::int64_t _deactivatedTime = 0;

    bool _isShownFooter = false;
    Placement rectan;
    Placement interAdRectan;

    bool _isPlayingIS = false;
    bool _isPlayingRV = false;
    // The placement of the video that is under way.
    std::string _eventName;
    Handle<BasePreInter> _preInter;
    Handle<BaseVideoLoading> _videoLoading;
    float _loadWaitingSecRV = 0.0f;

    Handle<InHouseScreen> interAdMC;
    InterKubun _interKubun = InterKubun::None;
    bool _useHouchiDisp = false;
    float _houchiDispSec = 60.0f;
    float houchiChuSec = 0.0f;
    bool _chudanFukkiOn = false;
    // Every video sets it, so that the next short absence shows no still interstitial.
    bool _ignoreOneTimeInterAd = false;

    Handle<InHouseWall> _jishaWall;
    std::string _jishaWallBgPath;
    std::string _jishaWallCloseBtnPath;
    std::string _jishaWallTitlePath;
    Handle<InHouseScreen> _zengamen;
    int _zengamenDispCount = 0;
};

} // namespace kelp
