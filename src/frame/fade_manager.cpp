/*
 * Fades the screen out and in around a change of scene or room. Both entry points go through
 * takeOver(), which replaces the running task, and the tasks share `fadeAlpha`, which onOverlay()
 * paints as a black tint and on the loading node. A scene change loads behind the fade-out, lets
 * the scene in once it is ready, waits for both hold flags and then fades in; a room change waits
 * only for `waitInterFinishAd`.
 */
#include "frame/fade_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_tree.h"
#include "frame/my_loading.h"

namespace kelp {

FadeManager& FadeManager::Instance() {
    if (!existing() && !detail::findManager<FadeManager>())
        logDebug("{}is nothing , be created.", typeName(typeid(FadeManager)));
    return Singleton::Instance();
}

void FadeManager::onWake() {
    if (!claimInstance())
        return;
    loading = MyLoading::buildOverlay(node());
    loading->node().hide();
}

void FadeManager::LoadScene(const std::string& scene, float interval) {
    logDebug("LoadScene {}", scene);
    // Checked before takeOver(), so an unknown name leaves a running fade and its flags as they
    // are.
    if (!sceneTree().hasScene(scene))
        return logError("There is no scene named \"{}\"", scene);
    takeOver(TransScene(scene, interval));
}

void FadeManager::LoadRoom(float interval) {
    logDebug("LoadRoom");
    takeOver(roomFade(interval));
}

void FadeManager::takeOver(Task fade) {
    // `fadeAlpha` is left alone here, because the next fade-out starts from it.
    running.stop();
    isLoadComplete = false;
    isFading = true;
    running = start(std::move(fade));
}

Task FadeManager::TransScene(std::string scene, float interval) {
    logDebug("フェードアウト開始");
    // Loading overlaps the fade-out, but the scene is not let in until `allowActivation` is set
    // below, when the screen is covered.
    const auto load = sceneTree().loadScene(scene, false);
    loading->node().setAlpha(fadeAlpha);
    loading->node().show();
    co_await fadeOut(interval);

    co_await until([&load] { return load->progress >= SceneLoad::readyProgress; });
    load->allowActivation = true;
    logDebug("ロード完了");
    isLoadComplete = true;

    co_await until([this] { return !waitInterFinishAd; });
    logDebug("フェードイン開始");
    while (waitFadeOut) {
        logDebug("フェードイン開始1");
        co_await nextFrame();
    }
    logDebug("フェードイン開始2");
    co_await fadeIn(interval);
}

Task FadeManager::roomFade(float interval) {
    co_await fadeOut(interval);
    isLoadComplete = true;
    co_await until([this] { return !waitInterFinishAd; });
    logDebug("フェードイン開始");
    co_await fadeIn(interval);
}

Task FadeManager::fadeOut(float interval) {
    // The clock starts where the present opacity belongs: at 0.4 with an interval of 1 second it
    // starts at 0.4, leaving 0.6 seconds. An interval of 0 or less skips the loop, and with it the
    // division.
    for (float time = fadeAlpha * interval; interval > 0.0f && time <= interval; time += frameSeconds) {
        fadeAlpha = time / interval;
        co_await nextFrame();
    }
    fadeAlpha = 1.0f;
}

Task FadeManager::fadeIn(float interval) {
    for (float time = 0.0f; interval > 0.0f && time <= interval; time += frameSeconds) {
        fadeAlpha = 1.0f - time / interval;
        co_await nextFrame();
    }
    fadeAlpha = 0.0f;
    isFading = false;
    // A room fade needs this too: if it took over from a scene change, the loading node is still
    // shown.
    loading->node().hide();
}

void FadeManager::onOverlay(Overlay& overlay) {
    if (isFading) {
        overlay.tint = Color::black().withAlpha(fadeAlpha);
        loading->node().setAlpha(fadeAlpha);
        loading->MyUpdate();
    } else if (DebugMode) {
        drawDebugPanel(overlay);
    }
}

void FadeManager::drawDebugPanel(Overlay& overlay) {
    constexpr const char* scene = "SampleScene";
    overlay.box({10, 10, 300, 75}, "Fade Manager(Debug Mode)");
    overlay.label({20, 30, 280, 20}, "Current Scene : " + sceneTree().activeScene());
    if (overlay.button({20, 55, 100, 20}, "Load Level"))
        LoadScene(scene, 1.0f);
    overlay.label({125, 55, 1000, 20}, scene);
}

} // namespace kelp
