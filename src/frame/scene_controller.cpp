/*
 * Takes the game from scene to scene, with an interstitial between them where one is due.
 * toScene() checks the request, takes leave of the old scene and begins the load through
 * FadeManager; loadingCheck() then follows it over many frames. The two meet in _currentScene,
 * which is cleared before the load, set again by the new SceneTemplate as it wakes, and then
 * started. ShowInterNow() works apart from this, inside a scene, and onStep() holds the start-up
 * overlay until frames come fast enough.
 */
#include "frame/scene_controller.h"

#include "ads/ad_manager.h"
#include "ads/still_interstitial.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_tree.h"
#include "frame/event_dispatcher.h"
#include "frame/fade_manager.h"
#include "frame/main_engine.h"
#include "frame/scene_template.h"

namespace kelp {

void SceneController::onWake() {
    if (claimInstance())
        FadeManager::Instance();
}

void SceneController::setCurrentScene(Handle<SceneTemplate> scene) {
    logDebug("currentScene 設定：{}", scene ? describe(scene.get()) : "");
    _currentScene = std::move(scene);
}

void SceneController::onSceneChangeCountReset() {
    logDebug("シーンチェンジカウントをリセット");
    sceneChangeCnt = 0;
}

bool SceneController::refusesWhileChanging() const {
    if (isSceneChanging)
        logDebug("★★★★{}シーン呼び出し中です！！★★★★", _nextScene);
    return isSceneChanging;
}

bool SceneController::refusesWhileFading() const {
    if (FadeManager::Instance().isFading)
        logDebug("★★★★シーン呼び出し中です！！★★★★");
    return FadeManager::Instance().isFading;
}

void SceneController::toScene(const std::string& nextScene) {
    if (refusesWhileChanging())
        return;
    if (!sceneTree().hasScene(nextScene))
        return logError("There is no scene named \"{}\"", nextScene);
    beforeScene = sceneTree().activeScene();
    _nextScene = nextScene;
    if (refusesWhileFading())
        return;

    if (_currentScene) {
        logDebug("{}._remove()", _currentScene->node().name());
        _currentScene->_remove();
    }
    FadeManager& fader = FadeManager::Instance();
    // Chosen before the count goes up, so a checkFunc that reads getLastInterChangeCnt() does not
    // see this change: the fourth change after a reset is judged with 3.
    const AdType interstitial = chooseInterstitial();
    fader.waitInterFinishAd = interstitial != AdType::NONE;
    SceneChangeHandler.raise();
    ++sceneChangeCnt;

    if (interstitial == AdType::WEBVIEW) {
        logDebug("toScene WebViewTrue,WEBVIEW");
        fader.LoadScene(INTERSTITIAL_SCENE, 0.5f);
    } else {
        // Cleared so that loadingCheck() waits for the scene to come and cannot start the one
        // being left. With a still interstitial, showStillInterstitial() does this later.
        setCurrentScene(nullptr);
        fader.LoadScene(_nextScene, 0.5f);
    }
    logDebug("isFading: {}", fader.isFading);
    start(loadingCheck(interstitial));
}

SceneController::AdType SceneController::chooseInterstitial() const {
    // Without a callback there is no interstitial. Otherwise a ready video goes first, and a still
    // one stands in for it.
    if (!checkFunc || !checkFunc(beforeScene, _nextScene))
        return AdType::NONE;
    AdManager& ads = AdManager::Instance();
    if (ads.IsReadyInterstitial())
        return AdType::MOVIE;
    return ads.isAvailableInterAdWebView() ? AdType::WEBVIEW : AdType::NONE;
}

// Sees a change through: the overlay stays up until the new scene's controller has started.
Task SceneController::loadingCheck(AdType interstitial) {
    FadeManager& fader = FadeManager::Instance();
    isSceneChanging = true;
    fader.waitFadeOut = true;
    co_await until([&fader] { return fader.isLoadComplete; });

    if (interstitial != AdType::NONE) {
        logDebug("loadingCheck{}", interstitial == AdType::MOVIE ? "MOVIE" : "WEBVIEW");
        if (interstitial == AdType::MOVIE)
            co_await playVideoInterstitial();
        else
            co_await showStillInterstitial();
        co_await nextFrame();
        AdManager::Instance().ResetLastInterSec();
        onSceneChangeCountReset();
    }
    // From here on, of the two refusals in toScene(), only the one for a fade can still turn a new
    // change away.
    isSceneChanging = false;
    fader.waitInterFinishAd = false;

    co_await until([this] { return static_cast<bool>(_currentScene); });
    // Released first, so that a scene whose start fails is not hidden for ever.
    fader.waitFadeOut = false;
    logDebug("{}._start()!!", _currentScene->node().name());
    _currentScene->_start();
    logDebug("シーンチェンジ終了");
}

Task SceneController::playVideoInterstitial() {
    co_await seconds(0.7f);
    MainEngine::Instance().callInterStart(true, InterKubun::SceneChange);
    AdManager::Instance().PlayInterstitial("SceneChange");
    // The poll begins a frame after the call, so a video that is not yet reported as playing in
    // that same frame is not taken for a finished one.
    co_await nextFrame();
    co_await until([] { return !AdManager::Instance().IsPlayingInterstitial(); });
    MainEngine::Instance().callInterEnd(true, InterKubun::SceneChange);
}

Task SceneController::showStillInterstitial() {
    FadeManager& fader = FadeManager::Instance();
    MyEventDispatcher& messages = MyEventDispatcher::Instance();
    // The load that has just finished was that of the interstitial's own scene. Both holds are let
    // go so that it can be seen, and waitFadeOut is taken up again once the real scene is loading.
    fader.waitInterFinishAd = false;
    fader.waitFadeOut = false;
    co_await until([this] { return static_cast<bool>(interAdScene); });

    messages.addEventListener(GSystemEvent::CLOSE_INTERAD_MC, this, &SceneController::OnCloseInterAd);
    MainEngine::Instance().callInterStart(false, InterKubun::SceneChange);
    interAdScene->_start();
    co_await until([this] { return interAdClosed; });

    // Nothing else lowers this flag; left up, it would end the wait of the next still interstitial
    // at once.
    interAdClosed = false;
    messages.removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, this, &SceneController::OnCloseInterAd);
    MainEngine::Instance().callInterEnd(false, InterKubun::SceneChange);
    interAdScene = nullptr;
    setCurrentScene(nullptr);
    fader.LoadScene(_nextScene, 0.3f);
    fader.waitFadeOut = true;
}

void SceneController::ShowInterNow(const std::string& eventName) {
    logDebug("ShowInterNow()");
    if (refusesWhileChanging() || refusesWhileFading() || !MainEngine::Instance().callInterNow())
        return;

    AdManager& ads = AdManager::Instance();
    // A ready video is passed over while there is no current scene, and a still one may be shown
    // instead.
    if (ads.IsReadyInterstitial() && _currentScene) {
        logDebug("動画インステを表示します。");
        // The result may come before the call returns. A video that is under way keeps whatever listener it has.
        if (ads.acceptsInterstitial())
            ads.OnInterstitialClosed.subscribe(this, &SceneController::InterAdClosedCallback);
        ads.PlayInterstitial(eventName);
    } else if (ads.isAvailableInterAdWebView()) {
        logDebug("静止インステを表示します。");
        ads.callInterAdMC(InterKubun::OnDemand);
    } else {
        logDebug("動画インステも静止インステも表示できなかった。");
    }
}

void SceneController::InterAdClosedCallback(InterstitialResult result) {
    AdManager& ads = AdManager::Instance();
    // One subscription serves one result, whatever it is. Left in place, it would also answer
    // later ones, and a failure there could bring up a still that nobody asked for.
    ads.OnInterstitialClosed.unsubscribe(this, &SceneController::InterAdClosedCallback);
    if (result != InterstitialResult::Failed)
        return logDebug("インステ動画再生終了。");

    logDebug("インステ動画再生失敗。静止インステを表示。");
    if (!ads.isAvailableInterAdWebView())
        return logDebug("静止画インステ利用不可");
    logDebug("静止画インステ表示");
    ads.callInterAdMC(InterKubun::OnDemand);
}

// The start-up gate. The change that opened the title has started its controller already, so that one starts twice.
void SceneController::onStep() {
    constexpr float windowSeconds = 0.5f;
    if (checkStartUp != StartUp::Waiting || !_currentScene)
        return;
    countTime += frameSeconds;
    ++windowFrames;
    if (countTime < windowSeconds)
        return;

    // At 60 steps a second, the first window asks for 60 * 0.8 * 0.5 = 24 frames. After a miss the
    // share is 0.75 and the bar 22.5, so a slow device gets through in the end.
    if (static_cast<float>(windowFrames) < stepsPerSecond * percent * windowSeconds) {
        windowFrames = 0;
        countTime = 0.0f;
        percent -= 0.05f;
        return;
    }
    // Leaves Waiting before anything is started, so that the gate opens just once.
    checkStartUp = StartUp::Fading;
    logDebug("準備完了、ゲームがスタートします currentScene:{}", describe(_currentScene.get()));
    logDebug("name?{}", _currentScene->node().name());
    start(FOStartColor(0.3f));
    MainEngine::Instance()._start();
    _currentScene->_start();
}

Task SceneController::FOStartColor(float interval) {
    for (float time = 0.0f; time <= interval; time += frameSeconds) {
        startUpColor.a = 1.0f - time / interval;
        co_await nextFrame();
    }
    // The last pass of the loop can leave some alpha over, so it is set to 0 before Done ends the
    // tinting in onOverlay().
    startUpColor.a = 0.0f;
    checkStartUp = StartUp::Done;
}

void SceneController::onOverlay(Overlay& overlay) {
    if (checkStartUp != StartUp::Done)
        overlay.tint = startUpColor;
}

} // namespace kelp
