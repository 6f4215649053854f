#pragma once

#include "engine/tasks/observable.h"
#include "frame/main_shori.h"
#include "frame/singleton.h"

#include <optional>

namespace kelp {

class IFScene;
class MySQL;
class StatusManager;

enum class BannerProvider { AppLovinMAX = 0 };
enum class RectanProvider { WebView = 0, AppLovinMAX = 1 };
enum class VideoAdProvider { AppLovinMAX = 0 };

// Why an interstitial is shown.
enum class InterKubun { None = 0, Idle = 1, Resume = 2, SceneChange = 3, OnDemand = 4 };

// The root of the game. It is made before the first scene and opens the packs; on its first frame it opens the save and
// makes the other managers. It hears the device's notices and decides when an interstitial is due.
class MainEngine : public Singleton<MainEngine> {
public:
    static constexpr int appID = 152;
    static constexpr const char* appName = "Kelpwick";
    static constexpr const char* appPrefix = "kelw";
    // The project's version, as the build states it.
    static const char* const version;
    static constexpr const char* TITLE_SCENE_NAME = "Title";
    static constexpr float stageWidth = 640.0f;
    static constexpr float stageHeight = 1120.0f;
    static constexpr float stageAspect = stageHeight / stageWidth;
    // This long in the background leads back to the title.
    static constexpr float REBOOT_MINUTE = 15.0f;

    static constexpr BannerProvider bannerAdProvider = BannerProvider::AppLovinMAX;
    static constexpr RectanProvider rectanAdProvider = RectanProvider::AppLovinMAX;
    static constexpr VideoAdProvider videoAdProvider = VideoAdProvider::AppLovinMAX;

    static std::string domain();

    // ---- The display

    // What the window shows, in whole stage units. It is never smaller than the stage.
    float displayWidth = 0.0f;
    float displayHeight = 0.0f;
    // In pixels.
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    // Pixels to a stage unit.
    float screenScale = 0.0f;
    float stageScale = 1.0f;
    // Subscribe to either to hear every resize; the metrics above are up to date by then.
    Observable<float> r_screenHeight;
    Observable<float> r_screenWidth;

    // Runs `refit` now and whenever the window has changed its size, for as long as `owner` lives.
    void watchScreenSize(const Handle<const Object>& owner, const std::function<void()>& refit);

    // ---- The game. Both are set from the root's first frame on.

    MySQL* so = nullptr;
    Handle<StatusManager> statusManager;

    // Raised at the end of a trip to the background and of the return from it.
    Event<> OnDeactiveHandler;
    Event<> OnActiveHandler;

    // Once in a game, when the start-up gate has passed.
    void _start();
    void rectanWallInit();
    // Acts as if the game had gone to the background (true) or come back.
    void test(bool isInBackground) { onPause(isInBackground); }

    // Without an anchor they open on the current scene's ad layer.
    void callJishaZengamen(Node* anchorTrans = nullptr);
    void callJishaWall(Node* anchorTrans = nullptr);

    // ---- The interstitial gates

    // Whether this change may show one. A yes uses up the fishing counters, even if no ad turns out to be ready.
    bool callSceneChange(const std::string& beforeScene, const std::string& nextScene);
    bool callInterNow();
    void callInterStart(bool isVideo, InterKubun kubun);
    void callInterEnd(bool isVideo, InterKubun kubun);

    // The scene that the latest change left.
    const std::string& LastSceneName() const { return lastSceneName; }

protected:
    void onWake() override;
    void onFirstFrame() override;
    void onStep() override { ScreenSizeCheck(); }
    void onPause(bool isInBackground) override;
    void onFocus(bool hasFocus) override;
    void onQuit() override;

private:
    void ScreenSizeCheck();
    void setUpInHouseAds();
    void PreProcessingPlayVideoAd();
    void tellScene(void (IFScene::*notice)());

    std::optional<MainShori> mainShori;
    std::string lastSceneName;
    bool awaked = false;
    bool isSuspended = false;
};

// The load hook: runs once, before the first scene.
struct Initializer {
    static void RuntimeInitializeApplication() { MainEngine::Instance(); }
};

} // namespace kelp
