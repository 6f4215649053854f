/*
 * Keeps track of which ads are meant to be on screen and drives one provider that serves the
 * banner, the rectangle and the videos. An accepted video request sets a playing flag; the
 * provider reports back through WillPlayVideo and the DidPlay methods, which pause the sound, hide
 * the other ads and later restore both. Close clears a shown flag while Hide leaves it set, and
 * that difference is what lets Unhide put back the right ads. Each active step also advances two
 * clocks, one for a rewarded video that is slow to load and one for an idle player.
 */
#include "ads/ad_manager.h"

#include "ads/mediation_adapter.h"
#include "ads/reporting.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "frame/event_dispatcher.h"
#include "frame/scene_controller.h"
#include "frame/scene_template.h"
#include "frame/sound_manager.h"

#include <array>

namespace kelp {

namespace {

// Seconds that the loading screen may stay up before the rewarded video ends as a Timeout.
constexpr float loadWaitingTimeoutSec = 30.0f;

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    logDebug("[AdManager]: {}", fmt::format(format, std::forward<Args>(args)...));
}

// For both kinds of result, which share their first three values.
template <class Result>
const char* resultName(Result result) {
    // Indexed by the enum's value, so the order must follow both enums. at() throws on a value
    // past Timeout instead of reading beyond the array.
    return std::array{"Finished", "Canceled", "Failed", "Timeout"}.at(static_cast<std::size_t>(result));
}

const char* typeName(VideoAdType type) {
    return type == VideoAdType::Interstitial ? "Interstitial" : "RewardedAd";
}

} // namespace

void AdManager::onWake() {
    // A refused claim leaves before subscribing, so such an instance hears no engine event and
    // sets up no ads.
    if (!claimInstance())
        return;
    MainEngine::Instance().OnActiveHandler.subscribe(this, &AdManager::OnActiveHandler);
    MainEngine::Instance().OnDeactiveHandler.subscribe(this, &AdManager::OnDeactiveHandler);
    SceneController::Instance().SceneChangeHandler.subscribe(this, &AdManager::CloseAllAdsWithJisha);
    InitializeAds();
}

void AdManager::InitializeAds() {
    // The build stops if the configuration names another provider, because the single object below
    // is used through all three interfaces.
    static_assert(MainEngine::bannerAdProvider == BannerProvider::AppLovinMAX &&
                      MainEngine::rectanAdProvider == RectanProvider::AppLovinMAX,
                  "未実装のバナープロバイダが指定された。");
    static_assert(MainEngine::videoAdProvider == VideoAdProvider::AppLovinMAX,
                  "未実装の動画広告プロバイダが指定された。");
    AppLovinMaxAd& provider = AppLovinMaxAd::Instance();
    _footerAd = &provider;
    _rectanAd = &provider;
    _videoAd = &provider;
    _footerAd->InitBanner();
    _rectanAd->InitMRec();
    _videoAd->InitVideoAd();
}

void AdManager::onStep() {
    // Neither clock advances while the game is inactive, so a stay in the background counts
    // neither as idling nor as loading.
    if (!_isActive)
        return;
    RewardedAdLoadWaitingTimeoutCheck();
    countIdleTime();
}

// Without an anchor the current scene's ad layer is used, or this manager's own node when no scene
// is set. A screen whose handle is still live is moved there instead of being built again; an
// empty handle is filled from the template. When the template is missing, the handle stays empty
// and nothing is placed.
template <class Screen>
bool AdManager::place(Handle<Screen>& screen, std::string_view templateName, Node* anchor) {
    if (!anchor) {
        const auto& scene = SceneController::Instance().currentScene();
        anchor = scene ? scene->adLayer.get() : &node();
    }
    if (screen)
        screen->node().setParent(*anchor);
    else if (sceneTree().hasTemplate(templateName))
        screen = sceneTree().instantiate(templateName, *anchor).template get<Screen>();
    else
        return false;
    resetPlacement(screen->node());
    return true;
}

// ---- Videos

void AdManager::PlayRewardedAd(const std::string& eventName) {
    if (_isPlayingRV)
        return trace("リワード動画は既に再生中です。");
    if (!_isActive)
        return trace("非アクティブ状態なのでリワード再生しません。");
    // The flag and the name are set before the provider is called, because the result may arrive
    // inside that call. Set afterwards, the flag would stay on after the video had ended and
    // refuse every later request.
    _isPlayingRV = true;
    _eventName = eventName;
    _videoAd->PlayRewardedAd();
}

void AdManager::PlayInterstitial(const std::string& eventName) {
    if (_isPlayingIS)
        return trace("インステ動画は既に再生中です。");
    if (!_isActive)
        return trace("非アクティブ状態なのでインステ再生しません。");
    _isPlayingIS = true;
    _eventName = eventName;
    _videoAd->PlayInterstitial();
}

void AdManager::WillPlayVideo(VideoAdType type) {
    trace("WillPlayVideo() @ {}", typeName(type));
    // Listeners hear first, while the sound and the other ads are still as they were.
    OnBeforePlayVideoAd.raise(type);
    SoundManager::Instance().chudan();
    HideAds();
    _ignoreOneTimeInterAd = true;
}

void AdManager::DidPlayRewardedAd(RewardedAdResult result) {
    trace("DidPlayRewardedAd() @ result: {}", resultName(result));
    // The order matters: the event needs _eventName before DidPlayVideo clears it, and
    // OnRewardedAdClosed comes last, when the flag is off and the sound is back. A listener can
    // then ask for the next video at once without having its new name wiped.
    _isPlayingRV = false;
    if (result == RewardedAdResult::Finished)
        MyAnalytics::Instance().SendEvent("RV-" + _eventName);
    DidPlayVideo(VideoAdType::RewardedAd);
    OnRewardedAdClosed.raise(result);
}

void AdManager::DidPlayInterstitial(InterstitialResult result) {
    trace("DidPlayInterstitial() @ result: {}", resultName(result));
    _isPlayingIS = false;
    // A canceled interstitial counts as well, unlike a canceled rewarded video. For a request
    // named "Stage", Finished and Canceled both send "IS-Stage", and Failed sends nothing.
    if (result != InterstitialResult::Failed)
        MyAnalytics::Instance().SendEvent("IS-" + _eventName);
    DidPlayVideo(VideoAdType::Interstitial);
    OnInterstitialClosed.raise(result);
}

void AdManager::DidPlayVideo(VideoAdType type) {
    trace("DidPlayVideo() @ {}", typeName(type));
    _eventName.clear();
    SoundManager::Instance().fukki();
    UnhideAds();
}

// The screen survives ClosePreInter, so a later call takes it from where it was parked and puts it
// under the current ad layer again.
bool AdManager::ShowPreInter() {
    trace("ShowPreInter()");
    if (!place(_preInter, "PreInter"))
        return false;
    _preInter->_start();
    return true;
}

void AdManager::ClosePreInter() {
    trace("ClosePreInter()");
    if (_preInter)
        _preInter->_stop();
}

bool AdManager::ShowVideoLoading() {
    trace("ShowVideoLoading()");
    // A repeated call answers true but leaves the clock running, so it cannot lengthen the wait.
    // Only a fresh showing starts again from zero.
    if (IsShownVideoLoading())
        return true;
    if (!place(_videoLoading, "VideoLoading"))
        return false;
    _videoLoading->OnClosed.subscribe(this, &AdManager::OnVideoLoadingClosed);
    _videoLoading->Show();
    _loadWaitingSecRV = 0.0f;
    return true;
}

// Passing false raises CLOSE, which OnVideoLoadingClosed ignores, so taking the screen away
// reports no result for the video.
void AdManager::CloseVideoLoading() {
    trace("CloseVideoLoading()");
    if (IsShownVideoLoading())
        _videoLoading->Close(false);
}

void AdManager::OnVideoLoadingClosed(BaseVideoLoading::CLOSED_REASON reason) {
    trace("OnVideoLoadingClosed() @ reason: {}",
          std::array{"CLOSE", "CANCEL", "TIMEOUT"}.at(static_cast<std::size_t>(reason)));
    if (reason != BaseVideoLoading::CLOSED_REASON::CANCEL)
        return;
    // The provider gives up waiting before the result goes out, so listeners hear of the cancel
    // when the request is already dropped.
    _videoAd->CancelRewardedAd();
    DidPlayRewardedAd(RewardedAdResult::Canceled);
}

void AdManager::RewardedAdLoadWaitingTimeoutCheck() {
    if (!IsShownVideoLoading())
        return;
    // Adds up the steps while the loading screen is shown. With steps of 0.02 s, for example, the
    // 30 s limit is reached after about 1500 of them.
    _loadWaitingSecRV += frameSeconds;
    if (_loadWaitingSecRV < loadWaitingTimeoutSec)
        return;
    trace("RewardedAdLoadWaitingTimeoutCheck() @ Timeout.");
    _videoAd->CancelRewardedAd();
    DidPlayRewardedAd(RewardedAdResult::Timeout);
}

// ---- The footer and the rectangle

void AdManager::ShowFooter() {
    // Leaves before the flag is set, so a later UnhideFooter does not bring the footer up either.
    if (_isSinsaMode)
        return;
    _isShownFooter = true;
    _footerAd->ShowBanner();
}

void AdManager::UnhideFooter() {
    if (_isShownFooter)
        _footerAd->ShowBanner();
}

void AdManager::CloseFooter() {
    _isShownFooter = false;
    _footerAd->HideBanner();
}

// Both users of the rectangle come through here with their own Placement, but the provider has
// just one rectangle, so the latest call decides where it stands. An empty target keeps the one
// remembered before. If that node is gone, null is passed on, which asks for the last place.
void AdManager::showRectangle(Placement& placement, const Handle<Node>& target, std::string_view caller) {
    if (_isSinsaMode)
        return;
    placement.isShown = true;
    if (target)
        placement.target = target;
    if (const Node* rect = placement.target.get())
        trace("{}() @ Rect: {} x {}, RectTransPos: ({}, {})", caller, rect->size().x, rect->size().y,
              rect->worldPosition().x, rect->worldPosition().y);
    _rectanAd->ShowMRec(placement.target.get());
}

void AdManager::ShowRectan(const Handle<Node>& target) {
    showRectangle(rectan, target, "ShowRectan");
}

void AdManager::UnhideRectan() {
    if (rectan.isShown)
        _rectanAd->ShowMRec(rectan.target.get());
}

void AdManager::CloseRectan() {
    rectan.isShown = false;
    _rectanAd->HideMRec();
}

void AdManager::ShowInterAdRectan(const Handle<Node>& target) {
    // While it is shown, a further call is ignored even with another target. ShowRectan, by
    // contrast, places the rectangle anew each time.
    if (!interAdRectan.isShown)
        showRectangle(interAdRectan, target, "ShowInterAdRectan");
}

void AdManager::UnhideInterAdRectan() {
    if (interAdRectan.isShown)
        _rectanAd->ShowMRec(interAdRectan.target.get());
}

void AdManager::CloseInterAdRectan() {
    // Hides only what this placement had shown. The rectangle is shared, so an unneeded close
    // would otherwise take the scene's own rectangle off the screen.
    if (std::exchange(interAdRectan.isShown, false))
        _rectanAd->HideMRec();
}

// Leaves both placements' flags and the footer's untouched, so UnhideAds still knows what to
// restore.
void AdManager::HideAds() {
    trace("HideAds() @ 広告を非表示にします。");
    HideFooter();
    HideRectan();
}

void AdManager::UnhideAds() {
    trace("UnhideAds() @ 広告を再表示します。");
    UnhideFooter();
    // With one rectangle for two placements, the still interstitial goes first. If both flags are
    // set, the scene's rectangle stays away until an unhide that follows CloseInterAdRectan.
    if (interAdRectan.isShown)
        UnhideInterAdRectan();
    else
        UnhideRectan();
}

void AdManager::ActivateAllAds() {
    trace("ActivateAllAds() @ 広告復帰します。");
    _footerAd->ActivateBanner();
    _rectanAd->ActivateMRec();
    _videoAd->ActivateVideoAd();
}

void AdManager::DeactivateAllAds() {
    trace("DeactivateAllAds() @ 広告中断します。");
    _footerAd->DeactivateBanner();
    _rectanAd->DeactivateMRec();
    _videoAd->DeactivateVideoAd();
}

// Also runs on every scene change, so that no later unhide brings back an ad of the scene before.
// The flags are cleared before the in-house screens stop, because stopping one brings back the ads
// it has hidden, and by then none should be left to return.
void AdManager::CloseAllAdsWithJisha() {
    trace("CloseAllAdsWithJisha() @ 広告をすべて閉じます。");
    CloseFooter();
    CloseRectan();
    CloseInterAdRectan();
    _stop_jishaWall();
    _stop_jishaZengamen();
}

// ---- The still interstitial

void AdManager::setHouchiDisp(bool useHouchiDisp, float houchiSec) {
    _useHouchiDisp = useHouchiDisp;
    _houchiDispSec = houchiSec;
}

void AdManager::countIdleTime() {
    // A player who scrolls with the wheel is not idle either.
    if (input().firstTouch() || input().wheel())
        houchiChuSec = 0.0f;
    // Here the count stands still without being cleared, so it goes on from the same value once
    // the video or the screen is gone.
    if (!_useHouchiDisp || _is_disp_interAdMC() || IsPlayingVideoAd())
        return;
    houchiChuSec += frameSeconds;
    if (houchiChuSec >= _houchiDispSec) {
        // Cleared before the call, so that a refusal is not tried again in the next step but only
        // after another full wait.
        houchiChuSec = 0.0f;
        callInterAdMC(InterKubun::Idle);
    }
}

void AdManager::OnDeactiveHandler() {
    _isActive = false;
    // OnActiveHandler measures the length of the absence from this moment.
    _deactivatedTime = localMilliseconds();
    DeactivateAllAds();
}

void AdManager::OnActiveHandler() {
    // _isActive starts as true, so an activation without a deactivation before it does nothing.
    if (std::exchange(_isActive, true))
        return;
    // Comes before the early returns, because the ads must resume however long the absence was.
    // The difference below is turned into minutes: 90,000 ms make 1.5.
    ActivateAllAds();
    // After so long the game goes back to the title instead.
    if (static_cast<double>(localMilliseconds() - _deactivatedTime) / 60'000.0 >= MainEngine::REBOOT_MINUTE)
        return;
    // The first short return uses the flag up, even if no still interstitial was due. A long
    // absence has left above and keeps it set.
    if (std::exchange(_ignoreOneTimeInterAd, false))
        return trace("OnActiveHandler() @ プッシュ通知ダイアログ表示などを行ったので静止インステ表示はスキップする。");
    trace("OnActiveHandler() @ 中断復帰: {}, 全画面表示回数: {}", _chudanFukkiOn ? "True" : "False",
          _zengamenDispCount);
    // The in-house page must have come up since the launch or the last reboot, and no video may be
    // under way.
    if (_chudanFukkiOn && _zengamenDispCount > 0 && !IsPlayingVideoAd())
        callInterAdMC(InterKubun::Resume);
}

// Null means that nothing stands in the way; otherwise the text goes to the log. The first check
// that applies gives the reason. The last one is needed because place() would fall back to this
// manager's own node when there is no scene.
const char* AdManager::whyNoInterAdMC() const {
    if (_isSinsaMode)
        return "審査モードなので表示しない。";
    if (!_rectanAd->IsReadyMRec())
        return "表示可能な広告がない";
    if (_is_disp_jishaWall())
        return "自社ウォール表示中なのでスキップ。";
    if (_is_disp_jishaZengamen())
        return "自社全画面表示中なのでスキップ。";
    if (_is_disp_interAdMC())
        return "すでに静止インステ表示中なのでスキップ。";
    if (!SceneController::Instance().currentScene())
        return "currentScene が null なのでスキップ。";
    return nullptr;
}

void AdManager::callInterAdMC(InterKubun kubun) {
    constexpr std::array reasons{"放置された", "中断復帰", "画面遷移", "任意表示"};
    // The kind's number less one picks the text, so 1 gives the first and 4 the last. A 0 wraps
    // round to a huge index, fails the bound check and logs nothing.
    if (const auto index = static_cast<std::size_t>(kubun) - 1; index < reasons.size())
        logDebug("{}：interAdMCを表示します", reasons[index]);
    _interKubun = kubun;
    if (const char* refusal = whyNoInterAdMC())
        return trace("callInterAdMC() @ {}", refusal);

    trace("callInterAdMC() @ 静止インステ表示します。");
    if (!place(interAdMC, "InterAdMC"))
        return;
    // Registered after place() has succeeded, so a missing template leaves no listener behind.
    // OnCloseInterAdMC removes it, which ties it to one showing.
    MyEventDispatcher::Instance().addEventListener(GSystemEvent::CLOSE_INTERAD_MC, this, &AdManager::OnCloseInterAdMC);
    interAdMC->_start();
    MainEngine::Instance().callInterStart(false, kubun);
}

void AdManager::OnCloseInterAdMC() {
    MyEventDispatcher::Instance().removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, this,
                                                      &AdManager::OnCloseInterAdMC);
    // The idle wait starts afresh from the close.
    houchiChuSec = 0.0f;
    MainEngine::Instance().callInterEnd(false, _interKubun);
    if (interAdMC)
        interAdMC->_stop();
}

// Takes the same way as a close by the player, so callInterEnd is told and the idle clock
// restarts. The _stop() after the event may be the second one, which InHouseScreen allows. Without
// the check, an end would be announced for a screen that never started.
void AdManager::_stop_interAdMC() {
    if (!_is_disp_interAdMC())
        return;
    MyEventDispatcher::Instance().dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC));
    interAdMC->_stop();
}

// ---- The wall and the full-screen page

void AdManager::useJishaWall(std::string bgImgPath, std::string closeBtnImgPath, std::string titleImgPath) {
    // Only remembered here. A wall that is already open keeps its look until the next
    // _start_jishaWall.
    _jishaWallBgPath = std::move(bgImgPath);
    _jishaWallCloseBtnPath = std::move(closeBtnImgPath);
    _jishaWallTitlePath = std::move(titleImgPath);
}

void AdManager::_start_jishaWall(Node* anchorTrans) {
    HideAds();
    // The wall brings the ads back when it stops; if it could not be made, that has to happen
    // here.
    if (!place(_jishaWall, "JishaWall", anchorTrans))
        return UnhideAds();
    _jishaWall->setSkin(_jishaWallBgPath, _jishaWallCloseBtnPath, _jishaWallTitlePath);
    _jishaWall->_start();
}

void AdManager::_stop_jishaWall() {
    if (_is_disp_jishaWall())
        _jishaWall->_stop();
}

void AdManager::_start_jishaZengamen(Node* anchorTrans, bool forceDisplay) {
    if (_zengamenDispCount > 0 && !forceDisplay)
        return logDebug("もう自社全画面を出した");
    // This count both blocks a second unforced page and allows the still interstitial on a return
    // from the background. onReboot sets it back to 0.
    ++_zengamenDispCount;
    assets().openPack("resources_zengamen");
    HideAds();
    // Dropping the handle makes place() build a new page. The page starts by itself and gets no
    // _start() here, so a reused one would not be started again.
    _zengamen = nullptr;
    if (!place(_zengamen, "JishaZengamen", anchorTrans))
        UnhideAds();
}

void AdManager::_stop_jishaZengamen() {
    if (_is_disp_jishaZengamen())
        _zengamen->_stop();
}

// ---- The advertising identifier, whose value is never logged

void AdManager::GetIDFA() {
    trace("Requesting RequestAdvertisingIdentifierAsync");
    RequestIDFA();
}

void AdManager::RequestIDFA() {
    trace("RequestAdvertisingIdentifier: GetAndroidAdvertiserId. ");
    CompletionIDFA(advertisingIdentifier());
}

// RequestIDFA and SetDummyIDFA both end here. The last call starts the ad network, so no video can
// load before an identifier has come.
void AdManager::CompletionIDFA(const std::string& idfa) {
    trace("CompletionIDFA()");
    _idfa = idfa;
    _footerAd->SetIdfaBanner(idfa);
    _rectanAd->SetIdfaMRec(idfa);
    _videoAd->SetIdfaVideoAd(idfa);
}

void AdManager::OnAuthorizationRequestDone(int status) {
    constexpr std::array names{"決まっていません", "制限付き", "拒否", "許可"};
    // A negative status becomes a huge index and is not logged. The request below follows whatever
    // the answer was.
    if (const auto index = static_cast<std::size_t>(status); index < names.size())
        trace("AppTrackingTransparency AuthorizationStatus: {}", names[index]);
    callAfter(this, 0.0f, [this] { RequestIDFA(); });
}

// Hands on a fixed text without asking the platform, half a second after the task starts.
Task AdManager::SetDummyIDFA() {
    co_await seconds(0.5f);
    CompletionIDFA("jqnex-ymyo");
}

} // namespace kelp
