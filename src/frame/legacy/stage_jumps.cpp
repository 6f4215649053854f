/*
 * Sends each exit through jump(), which asks SceneController for the scene and then disables the
 * button, if there is one. Exits without a button leave the input as it is.
 */
#include "frame/legacy/stage_jumps.h"

#include "engine/core/log.h"
#include "frame/click_manager.h"
#include "frame/scene_controller.h"

namespace kelp::legacy {

namespace {

void jump(const std::string& scene, Node* button = nullptr) {
    SceneController::Instance().toScene(scene);
    if (button)
        MyClickManager::SetMouseEnable(button, false);
}

} // namespace

void StageJumps::ShowTitle(Node& obj) const {
    jump("Title", &obj);
}

void StageJumps::ShowResult() const {
    jump("Result");
}

void StageJumps::ShowNextStage(Node& obj) const {
    // In stage 3 this asks for "Stage4".
    jump(fmt::format("Stage{}", StageNum + 1), &obj);
}

void StageJumps::ShowStageSelect(Node& obj) const {
    jump("StageSelect", &obj);
}

void StageJumps::onSceneChangeEnding() const {
    jump("Ending");
}

void StageJumps::onSceneChange() const {
    jump("TitleScene");
}

Task StageJumps::Openingto1Stage() const {
    // The opening stays for three seconds before the first stage is requested.
    co_await seconds(3.0f);
    jump("Stage1");
}

} // namespace kelp::legacy
