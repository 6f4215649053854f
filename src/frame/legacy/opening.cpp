/*
 * Runs the opening story through callbacks and timed tasks. readPos arms haikeiFlg at one row of
 * the script, and the next closing of the text window uses it up, fades the curtain away and
 * starts the second block. OpeningEndEvent brings the curtain back, starts the jump to the stage
 * and saves that the opening was played.
 */
#include "frame/legacy/opening.h"

#include "engine/core/log.h"
#include "frame/legacy/alpha_fades.h"
#include "frame/legacy/pointer_trigger.h"
#include "frame/legacy/stage_jumps.h"
#include "frame/legacy/stage_script.h"
#include "frame/sound_manager.h"
#include "frame/stage_controller.h"
#include "platform/preferences.h"

namespace kelp::legacy {

namespace {
constexpr int curtainRow = 4;
}

void Opening::StageSetup() {
    SoundManager::Instance().playBGM("BGM_1");
}

void Opening::readPos(int row) {
    logDebug("{}", row);
    if (row != curtainRow)
        return;
    logDebug("fff");
    haikeiFlg = true;
}

void Opening::ObjectEvent(Node& obj) {
    logObjectEvent(obj);
}

void Opening::ContentsWindowClose() {
    // Closing the window at other rows does nothing, and a second close does not start the block
    // again.
    if (!std::exchange(haikeiFlg, false))
        return;
    logDebug("とじた");
    Image->add<ImageFadein>();
    start(opening2Start());
}

Task Opening::ColiderOn() {
    // With the wait in opening2Start, the block comes after four seconds.
    co_await seconds(1.0f);
    co_await opening2Start();
}

Task Opening::opening2Start() {
    ignoreTapsOnCurtain();
    co_await seconds(3.0f);
    // Tested after the wait, as the node may have gone in the meantime.
    if (!novel2)
        co_return;
    novel2->show();
    stagegontroller->part<StageScript>().ObjectEvent(*novel2);
    novel2->destroy();
}

void Opening::FadeOutCallBack() {
    stagegontroller->roomBoxCollider2DOn();
}

void Opening::OpeningEndEvent() {
    Image->show();
    Image->add<ImageFadeout>();
    ignoreTapsOnCurtain();
    StageJumps& jumps = stagegontroller->part<StageJumps>();
    jumps.start(jumps.Openingto1Stage());
    preferences::setInt("opening", 1);
    preferences::save();
}

void Opening::ignoreTapsOnCurtain() const {
    if (auto* trigger = Image->findComponent<PointerTrigger>())
        trigger->setEnabled(false);
}

} // namespace kelp::legacy
