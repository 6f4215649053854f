#pragma once

#include "engine/tasks/event.h"
#include "frame/singleton.h"

namespace kelp {

class InterAdScene;
class SceneTemplate;
enum class InterstitialResult;

// The one road from scene to scene, with the interstitial that may stand on it. It also runs the start-up gate, which
// starts the game once the first scene runs smoothly.
class SceneController : public Singleton<SceneController> {
public:
    // Whether a change from the first scene to the second may show an interstitial.
    using checkInterAdFunc = std::function<bool(const std::string&, const std::string&)>;

    static constexpr const char* INTERSTITIAL_SCENE = "InterstitialScene";

    // Refused during another change or a fade, and for a scene that does not exist. The scene must hold a
    // SceneTemplate.
    void toScene(const std::string& nextScene);
    // An interstitial inside the scene, if one is due. `eventName` is its placement.
    void ShowInterNow(const std::string& eventName);

    // Null between two scenes.
    const Handle<SceneTemplate>& currentScene() const { return _currentScene; }
    void setCurrentScene(Handle<SceneTemplate> scene);
    // From the start of a change until the new scene is about to start; the fade goes on a little longer.
    bool IsSceneChanging() const { return isSceneChanging; }
    bool isLoadComplete() const { return true; }

    void setCallBack(checkInterAdFunc callback) { checkFunc = std::move(callback); }
    // Changes since the last one with an interstitial.
    int getLastInterChangeCnt() const { return sceneChangeCnt; }
    void onSceneChangeCountReset();

    // Raised by every accepted change, before the load starts.
    Event<> SceneChangeHandler;
    std::string beforeScene;
    std::string targetScene;
    // What "InterstitialScene" has in place of a scene controller. It sets this as it wakes.
    Handle<InterAdScene> interAdScene;

protected:
    void onWake() override;
    void onStep() override;
    void onOverlay(Overlay& overlay) override;

private:
    enum class AdType { NONE, WEBVIEW, MOVIE };
    enum class StartUp { Waiting, Fading, Done };

    bool refusesWhileChanging() const;
    bool refusesWhileFading() const;
    AdType chooseInterstitial() const;
    Task loadingCheck(AdType interstitial);
    Task playVideoInterstitial();
    Task showStillInterstitial();
    Task FOStartColor(float interval);
    void InterAdClosedCallback(InterstitialResult result);
    void OnCloseInterAd() { interAdClosed = true; }

    Handle<SceneTemplate> _currentScene;
    checkInterAdFunc checkFunc;
    std::string _nextScene;
    bool isSceneChanging = false;
    bool interAdClosed = false;
    int sceneChangeCnt = 0;

    StartUp checkStartUp = StartUp::Waiting;
    int windowFrames = 0;
    float countTime = 0.0f;
    // The share of the frame rate that the gate asks for; it asks for less after each window that falls short.
    float percent = 0.8f;
    Color startUpColor;
};

} // namespace kelp
