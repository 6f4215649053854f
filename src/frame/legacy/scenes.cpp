/*
 * Holds the button handlers and the first-frame setup of the stage selection and the result
 * screen. The selection locks buttons according to saved preferences; the result screen shows or
 * hides its two containers, with sinsaCheck deciding whether the result container may appear.
 */
#include "frame/legacy/scenes.h"

#include "ads/ad_manager.h"
#include "engine/common.h"
#include "frame/click_manager.h"
#include "frame/launchers.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"
#include "platform/preferences.h"

namespace kelp::legacy {

namespace {
constexpr std::size_t lockableStages = 7;
constexpr std::size_t endingEntry = 9;
} // namespace

void stageselect::onFirstFrame() {
    SoundManager::Instance().stopBGM();
    SoundManager::Instance().stopSEAll();
    lockUnless("Ending", endingEntry);
    // Stage numbers are used directly as indices, so entry 0 is never touched here.
    for (std::size_t stage = 1; stage <= lockableStages; ++stage)
        lockUnless(fmt::format("stage{}Clear", stage), stage);
}

void stageselect::lockUnless(const std::string& preference, std::size_t entry) const {
    if (entry >= StageBtn.size()) {
        // A shorter button list only costs a warning, and the remaining entries are still handled.
        logWarning("The stage selection has no button {}.", entry);
    } else if (preferences::getInt(preference) != 1) {
        // Any value but 1, including a missing one that reads as 0, dims the button to alpha 100
        // of 255 and stops its clicks.
        StageBtn[entry]->get<Image>().setColor(Color::bytes(255, 255, 255, 100));
        MyClickManager::SetMouseEnable(StageBtn[entry], false);
    }
}

void stageselect::go(const std::string& scene) {
    SceneController::Instance().toScene(scene);
}

void result::_start() {
    if (!AdManager::Instance().sinsaCheck())
        ResultContainer->hide();
}

void result::reviewyes() {
    MyUtil::_review();
}

void result::reviewno() {
    ResultContainer->hide();
}

void result::linefriend() {
    MyUtil::instagramFriend();
}

void result::creditOpen() {
    CreditContainer->show();
    ResultContainer->hide();
}

void result::creditClose() {
    CreditContainer->hide();
    // The same test as in _start, so closing the credits does not reveal a container that was
    // hidden there.
    if (AdManager::Instance().sinsaCheck())
        ResultContainer->show();
}

void result::home() {
    SceneController::Instance().toScene("Title");
}

} // namespace kelp::legacy
