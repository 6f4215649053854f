#include "frame/main_shori.h"

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "frame/debug_build.h"
#include "frame/fade_manager.h"
#include "frame/main_engine.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"

namespace kelp {

float ScreenResolution::X() {
    return engine().screenSize().x;
}

float ScreenResolution::Y() {
    return engine().screenSize().y;
}

MainShori::MainShori(MainEngine& root) : main(root), deactiveTime(localMilliseconds()) {
    setDebugLogging(isDebugBuild);
    main.watchScreenSize(main, [this] { UpdateDisplaySize(); });
}

// The stage fills the width of a tall window and the height of a wide one; the display grows the other way.
void MainShori::UpdateDisplaySize() {
    main.screenWidth = ScreenResolution::X();
    main.screenHeight = ScreenResolution::Y();
    const float aspect = main.screenHeight / main.screenWidth;
    if (aspect >= MainEngine::stageAspect) {
        main.displayWidth = MainEngine::stageWidth;
        main.displayHeight = std::nearbyint(aspect * MainEngine::stageHeight / MainEngine::stageAspect);
        main.stageScale = main.screenWidth / MainEngine::stageWidth;
    } else {
        main.displayHeight = MainEngine::stageHeight;
        main.displayWidth = std::nearbyint(MainEngine::stageHeight / aspect);
        main.stageScale = main.screenHeight / MainEngine::stageHeight;
    }
    main.screenScale = main.stageScale * ScreenResolution::Scale;
}

void MainShori::LoggingScreenSize() const {
    logDebug("[Screen] width: {}, height: {}", main.screenWidth, main.screenHeight);
    logDebug("[ScreenResolution] X: {}, Y: {}, Scale: {}", ScreenResolution::X(), ScreenResolution::Y(),
             ScreenResolution::Scale);
    logDebug("[MainEngine] displayAspect: {}, screenAspect: {}", MainEngine::stageAspect,
             main.screenHeight / main.screenWidth);
    logDebug("[MainEngine] display: {} x {}, stage: {} x {}, screenScale: {}, stageScale: {}", main.displayWidth,
             main.displayHeight, MainEngine::stageWidth, MainEngine::stageHeight, main.screenScale, main.stageScale);
}

void MainShori::onDeactive() {
    deactiveTime = localMilliseconds();
    // A video has paused the sound already, and brings it back when it ends.
    if (!AdManager::Instance().IsPlayingVideoAd())
        SoundManager::Instance().chudan();
}

void MainShori::onActive() {
    const double minutes = static_cast<double>(localMilliseconds() - deactiveTime) / 60'000.0;
    logDebug("onActive() @ 放置時間: {} 分, 再起動時間: {:g} 分", minutes, MainEngine::REBOOT_MINUTE);
    if (AdManager::Instance().IsPlayingVideoAd())
        return;
    SoundManager::Instance().fukki();
    // The title would be refused until the fade-in of a change has ended too, and the music would stop for nothing.
    if (minutes >= MainEngine::REBOOT_MINUTE && !SceneController::Instance().IsSceneChanging() &&
        !FadeManager::Instance().isFading)
        onReboot();
}

void MainShori::onReboot() {
    logDebug("onReboot() @ ゲームを再起動します。");
    SoundManager::Instance().stopBGM();
    SoundManager::Instance().stopSEAll();
    AdManager::Instance().onReboot();
    SceneController::Instance().toScene(MainEngine::TITLE_SCENE_NAME);
}

} // namespace kelp
