#pragma once

#include "frame/singleton.h"

namespace kelp {

class MyLoading;

// Covers a scene change with the loading overlay, which also stops every touch. "Out" and "in" are said of the scene:
// it fades out behind the overlay, the next one loads, and that one fades in when SceneController lets it.
class FadeManager : public Singleton<FadeManager> {
public:
    // Says so in the debug log when it has to make the manager.
    static FadeManager& Instance();

    // Each fade lasts `interval` seconds. Either takes over from a fade that is running, at its present opacity.
    void LoadScene(const std::string& scene, float interval);
    // The same timing and flags, with no load and no overlay.
    void LoadRoom(float interval);

    // From the start of the fade-out to the end of the fade-in.
    bool isFading = false;
    // The new scene has been let in; it wakes on the next frame.
    bool isLoadComplete = false;
    // These two hold the overlay up after the load: for an interstitial, and for the new controller's start.
    bool waitInterFinishAd = false;
    bool waitFadeOut = false;
    // Shows a panel for loading scenes by hand.
    bool DebugMode = false;

protected:
    void onWake() override;
    void onOverlay(Overlay& overlay) override;

private:
    void takeOver(Task fade);
    Task TransScene(std::string scene, float interval);
    Task roomFade(float interval);
    Task fadeOut(float interval);
    Task fadeIn(float interval);
    void drawDebugPanel(Overlay& overlay);

    Handle<MyLoading> loading;
    TaskHandle running;
    float fadeAlpha = 0.0f;
};

} // namespace kelp
