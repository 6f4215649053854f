/*
 * Keeps three kinds of ad going over one ad network: a banner, a medium rectangle and full-screen
 * videos. The Init methods note which kinds are wanted and read the ad unit ids, SetIdfaVideoAd()
 * starts the network, and the Initialized event, taken in onStep(), sets up what was noted. For
 * the banner and the rectangle, a flag holds whether the game wants them shown, so a wish made too
 * early is carried out later. A video is loaded ahead, shown on request and loaded again when it
 * ends, and its ending is reported to AdManager through one of the two Closed methods.
 */
#include "ads/mediation_adapter.h"

#include "ads/ad_manager.h"
#include "ads/native_bridge.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "frame/debug_build.h"
#include "platform/settings.h"

#include <algorithm>
#include <array>

namespace kelp {

namespace {

using Kind = AdEvent::Kind;

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    logDebug("[Max]: {}", fmt::format(format, std::forward<Args>(args)...));
}

const char* truth(bool value) {
    return value ? "True" : "False";
}

// `label` names the kind of ad.
void traceEvent(std::string_view label, const AdEvent& event) {
    // Serves the kinds whose line differs only in its verb, so that the switch below stays one
    // line for each.
    const auto happened = [&](std::string_view what) { trace("{}{} (NetworkName: {})", label, what, event.network); };
    switch (event.kind) {
    case Kind::Loaded:
        return trace("{}のロードが完了した。 (NetworkName: {}, Placement: {}, CreativeId: {})", label, event.network,
                     event.placement, event.creativeId);
    case Kind::LoadFailed:
        return trace("{}のロードに失敗した。 (Code: {}, Message: {}, Info: {})", label, event.code, event.message,
                     event.info);
    case Kind::DisplayFailed:
        return trace("{}の表示に失敗した。 (NetworkName: {}, Code: {}, Message: {}, Info: {})", label, event.network,
                     event.code, event.message, event.info);
    case Kind::Rewarded: return trace("リワード報酬を獲得。 (NetworkName: {})", event.network);
    case Kind::Displayed: return happened("が表示された。");
    case Kind::Hidden: return happened("が非表示になった。");
    case Kind::Clicked: return happened("がクリックされた。");
    case Kind::Expanded: return happened("が開かれた。");
    case Kind::Collapsed: return happened("が閉じられた。");
    case Kind::Initialized:
    case Kind::RevenuePaid: return;
    }
}

// Halves go to the even neighbour.
int toPixel(float value) {
    // The clamp comes before the rounding, so that a huge coordinate still fits an int. 2.5 gives
    // 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(std::clamp(value, -1e6f, 1e6f)));
}

} // namespace

// Without this, lastPlayedTime would stay 0 and elapsedSeconds() would count from the clock's own
// zero instead of from the start of the game.
void AppLovinMaxAd::onWake() {
    interstitial.restartClock();
    rewarded.restartClock();
}

void AppLovinMaxAd::onStep() {
    adNetwork().step();
    for (const AdEvent& event : adNetwork().takeEvents()) {
        // Initialized is tested before the format, because it concerns every kind of ad. Banner
        // events match no branch and are dropped.
        if (event.kind == Kind::Initialized)
            OnSdkInitializedEvent();
        else if (event.format == AdFormat::Rectangle)
            onMRecEvent(event);
        else if (event.format != AdFormat::Banner)
            onVideoEvent(event.format == AdFormat::Rewarded ? rewarded : interstitial, event);
    }
    // Unlike a phone's screen, the window can change under a rectangle that is showing.
    if (_isShownMRec && IsReadyMRec() && mrecTarget && mrecTarget->findAbove<Canvas>() &&
        ConvertRectOnScreen(*mrecTarget) != _mrecRealRect) {
        // The measuring comes first, because placeMRec() sends the stored rectangle. Storing it
        // also makes the comparison above equal on the next frame, so a target at rest causes no
        // more calls. The canvas test keeps a target without one from logging a warning each frame
        // and being placed as an all-zero rectangle.
        measureMRec();
        placeMRec();
    }
}

// ---- Starting the network. No identifier and no key is ever logged.

void AppLovinMaxAd::GetAdUnitIds() {
    // The exchange sets the flag and returns its old value, so the first call reads the settings
    // and later ones return here. InitSDK() and IsReadyBanner() take the same flag as proof that
    // the ids were read.
    if (std::exchange(_hasAdUnitIds, true))
        return;
    trace("GetAdUnitIds()");
    interstitial.adUnitId = setting("ads.interstitial_unit");
    rewarded.adUnitId = setting("ads.rewarded_unit");
    _adUnitIdBn = setting("ads.banner_unit");
    _adUnitIdRc = setting("ads.rectangle_unit");
}

// The argument is not used; the call itself is the signal to start the network. An Init method
// must have run before it, or InitSDK() stops for want of ad unit ids.
void AppLovinMaxAd::SetIdfaVideoAd(const std::string&) {
    InitSDK();
}

void AppLovinMaxAd::InitSDK() {
    trace("InitSDK()");
    if (adNetwork().isInitialized())
        return trace("InitSDK() @ Already initialized.");
    if (!_hasAdUnitIds)
        return trace("InitSDK() @ Skip. Not enough parametor.");
    if (!isDebugBuild)
        adNetwork().setCreativeDebuggerEnabled(false);
    // The key goes in before the start, since the call that starts the network does not carry it.
    adNetwork().setSdkKey(setting("ads.sdk_key"));
    MyMaxSdkAndroid::InitializeSdk();
}

// Catches up on the Init calls made before the network was ready. InitBanner() may run a second
// time here: its flag is already set and the ids are not read again, so only the creation is new.
void AppLovinMaxAd::OnSdkInitializedEvent() {
    trace("OnSdkInitializedEvent()");
    if (_useVideoAd) {
        load(interstitial);
        load(rewarded);
    }
    if (_useBanner)
        InitBanner();
    if (_useMRec)
        SetupMRec();
}

void AppLovinMaxAd::ShowDebugger() {
    trace("ShowMediationDebugger()");
    adNetwork().showDebugger();
}

// ---- The banner

void AppLovinMaxAd::InitBanner() {
    // Set before the test for the network, so that a call that comes too early is repeated by
    // OnSdkInitializedEvent().
    _useBanner = true;
    logDebug("BANNER: InitBanner()");
    GetAdUnitIds();
    logDebug("BANNER: InitBanner(): Creating Banner");
    if (!adNetwork().isInitialized())
        return logDebug("BANNER: InitBanner(): SDK NOT INITIALIZED");
    adNetwork().create(AdFormat::Banner, _adUnitIdBn);
    adNetwork().setPlacementName(AdFormat::Banner, "Footer");
    logDebug("BANNER: InitBanner(): CREATED BANNER");
    // A ShowBanner() from before the start got no further than setting this flag, so its wish is
    // carried out here.
    if (_isShownBanner) {
        logDebug("BANNER: InitBanner(): SHOW BANNER");
        adNetwork().setShown(AdFormat::Banner, _adUnitIdBn, true);
    }
}

// `caller` serves only the log. When the banner is not ready, nothing reaches the network, and the
// flag set by ShowBanner() or HideBanner() is all that remains of the request.
void AppLovinMaxAd::setBannerShown(std::string_view caller, bool isShown) {
    logDebug("BANNER: {}()", caller);
    logDebug("BANNER: {}(): IS READY: {}", caller, truth(IsReadyBanner()));
    if (!IsReadyBanner())
        return;
    logDebug("BANNER: {}(): IS READY", caller);
    adNetwork().setShown(AdFormat::Banner, _adUnitIdBn, isShown);
}

void AppLovinMaxAd::ShowBanner() {
    _isShownBanner = true;
    setBannerShown("ShowBanner", true);
}

void AppLovinMaxAd::HideBanner() {
    _isShownBanner = false;
    setBannerShown("HideBanner", false);
}

// This and DeactivateBanner() leave _isShownBanner as it is, so a banner that was deactivated
// comes back here. After HideBanner() the flag is false and this does nothing.
void AppLovinMaxAd::ActivateBanner() {
    if (!_isShownBanner)
        return logDebug("BANNER: ActivateBanner(): IS NOT SHOWING");
    setBannerShown("ActivateBanner", true);
}

void AppLovinMaxAd::DeactivateBanner() {
    if (!_isShownBanner)
        return logDebug("BANNER: DeactivateBanner(): IS NOT SHOWING");
    setBannerShown("DeactivateBanner", false);
}

// ---- The medium rectangle

void AppLovinMaxAd::InitMRec() {
    _useMRec = true;
    GetAdUnitIds();
    SetupMRec();
}

void AppLovinMaxAd::SetupMRec() {
    if (!adNetwork().isInitialized() || _isCompletedSetupMRec)
        return;
    MyMaxSdkAndroid::CustomCreateMRec(_adUnitIdRc);
    adNetwork().setPlacementName(AdFormat::Rectangle, "MRec");
    // A ShowMRec() that came too early kept its target but measured nothing, so the stored
    // rectangle may still be all zero. The check at the end of onStep() then finds that the target
    // differs, and moves the ad to it.
    if (_isShownMRec) {
        placeMRec();
        MyMaxSdkAndroid::ShowMRec(_adUnitIdRc);
    }
    // From here IsReadyMRec() is true and a further call returns at the top, so the rectangle is
    // created once.
    _isCompletedSetupMRec = true;
}

// A null `rect` shows the ad at the last measured place and leaves onStep() no target to follow.
void AppLovinMaxAd::ShowMRec(const Node* rect) {
    _isShownMRec = true;
    mrecTarget = rect;
    if (!IsReadyMRec())
        return;
    if (rect) {
        trace("ShowMRec() @ TargetRect width: {}, x: {}, y: {}", rect->size().x, rect->worldPosition().x,
              rect->worldPosition().y);
        measureMRec();
        trace("ShowMRec() @ RealRect width: {}, x: {}, y: {}", _mrecRealRect.width, _mrecRealRect.center().x,
              _mrecRealRect.center().y);
    }
    placeMRec();
    MyMaxSdkAndroid::ShowMRec(_adUnitIdRc);
}

void AppLovinMaxAd::measureMRec() {
    _mrecRealRect = ConvertRectOnScreen(*mrecTarget);
}

// The height is not sent; it matters only through the centre. A rectangle at x 100, y 300 that is
// 300 wide and 250 high goes out as width 300 and centre (250, 425).
void AppLovinMaxAd::placeMRec() {
    const Vec2 center = _mrecRealRect.center();
    MyMaxSdkAndroid::CustomUpdateMRecPosition(_adUnitIdRc, _mrecRealRect.width, toPixel(center.x), toPixel(center.y));
}

Rect AppLovinMaxAd::ConvertRectOnScreen(const Node& rectTrans) {
    if (!rectTrans.findAbove<Canvas>()) {
        logWarning("[Max]: 広告表示ターゲットに Canvas が設定されていないので座標計算ができません。");
        return {};
    }
    // Screen y grows upwards here, so the upper edge has the larger value and the result is turned
    // over. On a screen 1000 high, corners at (100, 700) and (400, 450) give x 100, y 1000 - 700 =
    // 300, width 300 and height 700 - 450 = 250.
    const Vec2 topLeft = worldToScreen(rectTrans.toWorld(rectTrans.rect().pointAt({0, 1})));
    const Vec2 bottomRight = worldToScreen(rectTrans.toWorld(rectTrans.rect().pointAt({1, 0})));
    return {topLeft.x, ScreenResolution::Y() - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

void AppLovinMaxAd::HideMRec() {
    // Clearing the flag also stops onStep() from following the target, and makes ActivateMRec() do
    // nothing.
    _isShownMRec = false;
    if (IsReadyMRec())
        MyMaxSdkAndroid::HideMRec(_adUnitIdRc);
}

void AppLovinMaxAd::ActivateMRec() {
    if (_isShownMRec && IsReadyMRec())
        MyMaxSdkAndroid::ShowMRec(_adUnitIdRc);
}

void AppLovinMaxAd::DeactivateMRec() {
    if (_isShownMRec && IsReadyMRec())
        MyMaxSdkAndroid::HideMRec(_adUnitIdRc);
}

void AppLovinMaxAd::onMRecEvent(const AdEvent& event) {
    traceEvent("MRec 広告", event);
    if (event.kind == Kind::Loaded)
        placeMRec();
}

// ---- The videos

bool AppLovinMaxAd::Video::isLoaded() const {
    return adNetwork().isInitialized() && adNetwork().isVideoLoaded(format, adUnitId);
}

// The difference is taken in whole milliseconds before the narrowing to float, which holds only
// about seven digits and would blur a large time stamp. 1500 ms gives 1.5.
float AppLovinMaxAd::Video::elapsedSeconds() const {
    return static_cast<float>(static_cast<double>(localMilliseconds() - lastPlayedTime) / 1000.0);
}

void AppLovinMaxAd::Video::restartClock() {
    lastPlayedTime = localMilliseconds();
}

// Loads nothing itself. The first loads are made by OnSdkInitializedEvent() when it finds this
// flag, so this has to be called before that event.
void AppLovinMaxAd::InitVideoAd() {
    _useVideoAd = true;
    GetAdUnitIds();
}

bool AppLovinMaxAd::logReadiness(const Video& video) {
    trace("{}再生{}", video.label, video.isLoaded() ? "可能" : "不可");
    return video.isLoaded();
}

void AppLovinMaxAd::load(const Video& video) {
    if (!adNetwork().isInitialized())
        return trace("SDK の初期化が完了していない。");
    trace("Load{}()", video.name);
    adNetwork().loadVideo(video.format, video.adUnitId);
}

void AppLovinMaxAd::PlayInterstitial() {
    trace("PlayInterstitial()");
    if (interstitial.isLoaded()) {
        start(interstitialTask());
    } else {
        // Unlike a rewarded video, an interstitial is not waited for: the request ends at once as
        // Failed.
        trace("インステ再生準備ができていません。");
        ClosedInterstitial(false);
    }
}

// Ends as soon as the video is handed to the network. The result comes later, as a Hidden or
// DisplayFailed event.
Task AppLovinMaxAd::interstitialTask() {
    AdManager& ads = AdManager::Instance();
    ads.WillPlayInterstitial();
    if (ads.ShowPreInter())
        co_await until([&ads] { return ads.IsFinishedPreInterAnimation(); });
    adNetwork().showVideo(interstitial.format, interstitial.adUnitId);
}

void AppLovinMaxAd::PlayRewardedAd() {
    trace("PlayRewardedAd()");
    // The handle is kept so that CancelRewardedAd() can stop the wait.
    _playTaskRV = start(rewardedTask());
}

Task AppLovinMaxAd::rewardedTask() {
    AdManager& ads = AdManager::Instance();
    // A loaded video skips the loading screen, because the second test is then not made. If the
    // screen is needed but ShowVideoLoading() returns false, the request ends at once as a
    // timeout.
    if (!rewarded.isLoaded() && !ads.ShowVideoLoading()) {
        ClosedRewardedAd(VideoResult::LoadTimeout);
        co_return;
    }
    // The loading screen keeps the time limit. If it goes with its scene, nothing else would end the wait.
    co_await until([this, &ads] { return rewarded.isLoaded() || !ads.IsShownVideoLoading(); });
    if (!rewarded.isLoaded()) {
        ClosedRewardedAd(VideoResult::LoadCancel);
        co_return;
    }
    ads.CloseVideoLoading();
    ads.WillPlayRewardedAd();
    // Cleared just before the show, or the reward of an earlier video would turn this one into
    // Finished.
    _isGiveReward = false;
    adNetwork().showVideo(rewarded.format, rewarded.adUnitId);
}

void AppLovinMaxAd::CancelRewardedAd() {
    if (!_playTaskRV.isRunning())
        return;
    // A stopped task never reaches its own LoadCancel branch, so no result is reported from here.
    // Once the task has handed its video to the network it is over, and the test above returns.
    _playTaskRV.stop();
    AdManager::Instance().CloseVideoLoading();
    load(rewarded);
}

void AppLovinMaxAd::onVideoEvent(Video& video, const AdEvent& event) {
    traceEvent(video.label, event);
    switch (event.kind) {
    case Kind::Loaded: video.retryLoadAttempt = 0; break;
    case Kind::LoadFailed:
        // After 2, 4, 8 ... and at most 64 seconds.
        video.retryLoadAttempt = std::min(video.retryLoadAttempt + 1, 6);
        // The first failure gives 1 << 1 = 2 seconds, the sixth and later ones 1 << 6 = 64.
        // Retries go on until Loaded sets the counter back to 0. The lambda refers to a member of
        // this adapter, so it must not outlive it.
        callAfter(this, static_cast<float>(1 << video.retryLoadAttempt), [&video] { load(video); });
        break;
    case Kind::Displayed:
        if (video.format == AdFormat::Interstitial)
            video.restartClock();
        break;
    // Only noted here; the result goes out with Hidden, so the reward counts if this event comes
    // first.
    case Kind::Rewarded: _isGiveReward = true; break;
    case Kind::Hidden: onVideoEnded(video, VideoResult::Hidden); break;
    case Kind::DisplayFailed: onVideoEnded(video, VideoResult::Error); break;
    default: break;
    }
}

void AppLovinMaxAd::onVideoEnded(const Video& video, VideoResult result) {
    // Asked for first, so that a listener that fails cannot leave the game without videos.
    load(video);
    if (video.format == AdFormat::Interstitial)
        ClosedInterstitial(result == VideoResult::Hidden);
    else
        ClosedRewardedAd(result);
}

void AppLovinMaxAd::ClosedInterstitial(bool isSuccess) {
    trace("ClosedInterstitial() @ isSuccess: {}", truth(isSuccess));
    AdManager::Instance().ClosePreInter();
    AdManager::Instance().DidPlayInterstitial(isSuccess ? InterstitialResult::Finished : InterstitialResult::Failed);
}

void AppLovinMaxAd::ClosedRewardedAd(VideoResult result) {
    using enum RewardedAdResult;
    const auto index = static_cast<std::size_t>(result);
    trace("ClosedRewardedAd() @ VideoResult: {}, isGiveReward: {}",
          std::array{"Hidden", "Error", "LoadCancel", "LoadTimeout"}.at(index), truth(_isGiveReward));
    AdManager::Instance().CloseVideoLoading();
    // Both arrays are indexed by the number of the VideoResult, so their order must follow that
    // enum; at() throws for a number past the end. Hidden gives Finished with a reward and
    // Canceled without one, while the other three ignore the flag.
    AdManager::Instance().DidPlayRewardedAd(
        std::array{_isGiveReward ? Finished : Canceled, Failed, Canceled, Timeout}.at(index));
}

} // namespace kelp
