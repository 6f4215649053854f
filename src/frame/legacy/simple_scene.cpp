/*
 * Passes a scene's start and its button presses on to the shared sound, ad, fade and scene
 * managers.
 */
#include "frame/legacy/simple_scene.h"

#include "ads/ad_manager.h"
#include "frame/fade_manager.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"

namespace kelp {

void SimpleScene::_start() {
    SceneTemplate::_start();
    SoundManager::Instance().playBGM("BGM_1");
    AdManager::Instance().ShowFooter();
}

void SimpleScene::callJishaWall() {
    AdManager::Instance()._start_jishaWall(adLayer.get());
}

void SimpleScene::gotoTitle() {
    SceneController::Instance().toScene("Title");
}

void SimpleScene::chudanFukki() {
    // The first call passes true, the second false, the third true again.
    main->test(count++ % 2 == 0);
}

void FadeSample::FadeScene() {
    FadeManager::Instance().LoadScene("Scene1", 2.0f);
}

} // namespace kelp
