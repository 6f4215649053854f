/*
 * Asks for MainEngine first, then waits a frame and for any fade to end, since toScene() refuses
 * during one.
 */
#include "frame/pre_title_scene.h"

#include "frame/fade_manager.h"
#include "frame/main_engine.h"
#include "frame/scene_controller.h"

namespace kelp {

Task PreTitleScene::SystemStartUp() {
    MainEngine::Instance();
    co_await nextFrame();
    co_await until([] { return !FadeManager::Instance().isFading; });
    SceneController::Instance().toScene(StartScene);
}

} // namespace kelp
