/*
 * Runs a stage scene from start to removal. _start() applies the mute setting, sets up the ads,
 * resets the script part and launches SinarioStart(), which later hands over to the IStage on the
 * Stage node. From then on onStep() watches for a press on a box named "empty". Suspending and
 * deleting save through the status manager, whereas _remove() clears tweens and click listeners.
 */
#include "frame/stage_controller.h"

#include "ads/ad_manager.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "engine/input/box_trigger.h"
#include "engine/input/hit_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"
#include "frame/click_manager.h"
#include "frame/launchers.h"
#include "frame/legacy/pointer_trigger.h"
#include "frame/legacy/stage_script.h"
#include "frame/main_engine.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"
#include "platform/preferences.h"

#include <algorithm>

namespace kelp {

void StageController::_start() {
    SceneTemplate::_start();
    logDebug("シーンスタート");
    SoundManager::Instance().applyMutePreference();
    setUpAds();
    part<legacy::StageScript>().reset();
    StartEvent();
    isStarted = true;
}

void StageController::setUpAds() {
    AdManager& ads = AdManager::Instance();
    const std::string& scene = sceneTree().activeScene();
    const bool isStory = scene == "Opening" || scene == "Ending";
    // In the story scenes the footer is neither opened nor closed, so it stays as it was before.
    if (scene == "Title") {
        ads.CloseFooter();
    } else if (!isStory) {
        logDebug("広告 footerスタート");
        logDebug("現在のシーン名 === {}", scene);
        ads.ShowFooter();
    }
    ads.setHouchiDisp(!isStory, 60.0f);
}

Task StageController::SinarioStart(float delay) {
    co_await seconds(delay);
    if (StageBlackBg)
        StageBlackBg->destroy();
    const std::string& scene = sceneTree().activeScene();
    if (Stage && (scene == "Stage1" || scene == "Fishing"))
        stage().StageSetup();
    // The blocker goes last, so that it is still up while StageSetup() runs.
    if (DumyWall)
        DumyWall->hide();
}

void StageController::_active() {
    main->statusManager->applyHouchiTime();
}

void StageController::_deactive() {
    // beforeSuspend() runs ahead of the save, so that changes it makes to the status can still be
    // saved. Stage may be unset or carry no IStage; then just the save happens.
    if (auto* scene = Stage ? Stage->findComponent<IStage>() : nullptr)
        scene->beforeSuspend();
    main->statusManager->_save("_deactive");
}

void StageController::_remove() {
    logDebug("_remove");
    killAllTweens();
    MyClickManager::Instance().removeEventListenerAll();
    isStarted = false;
}

void StageController::_delete() {
    logDebug("delete");
    main->statusManager->_save("delete");
}

void StageController::onStep() {
    if (const Node* pressed = legacy::pressedBox(); pressed && pressed->name() == "empty")
        part<legacy::StageScript>().ShowScript();
}

void StageController::ToPlay() {
    // The scene name has to match the one that SinarioStart() tests, or StageSetup() is not called
    // there.
    SceneController::Instance().toScene("Stage1");
}

void StageController::ToFishing() {
    SceneController::Instance().toScene("Fishing");
}

void StageController::ToTitle() {
    SceneController::Instance().toScene("Title");
}

void StageController::callJishaWall() {
    AdManager::Instance()._start_jishaWall(adLayer.get());
}

void StageController::adshow_f() {
    AdManager::Instance().ShowFooter();
    logDebug("footer_show");
}

void StageController::Linefriend() {
    MyUtil::instagramFriend();
}

void StageController::Soundmute(Node& button) {
    Image& face = button.get<Image>();
    // The sprite is the state: anything but SoundOnSprite counts as muted, so the press unmutes.
    // The choice is stored as 1 or 0, which applyMutePreference() reads at the next _start().
    const bool mutes = face.sprite() == SoundOnSprite;
    face.setSprite(mutes ? SoundMuteSprite : SoundOnSprite);
    SoundManager::Instance().setMuted(mutes);
    preferences::setInt("seMute", mutes ? 1 : 0);
    preferences::save();
}

void StageController::roomBoxCollider2DOn() {
    for (const Handle<Node>& room : Rooms)
        for (Node* child : room->children())
            if (auto* box = child->findComponent<BoxTrigger>())
                box->setEnabled(true);
}

bool StageController::FirstClickCheck() const {
    // Without a touch the answer is true. Otherwise the touched point is converted to world space,
    // and one hit with a Canvas above it is enough for false.
    const auto touch = input().firstTouch();
    return !touch || std::ranges::none_of(raycast(screenToWorld(touch->position)),
                                          [](const Handle<Node>& hit) { return hit->findAbove<Canvas>(); });
}

void StageController::OnLong(const std::string& str) {
    logDebug("{}", str);
}

} // namespace kelp
