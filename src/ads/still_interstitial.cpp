/*
 * Runs a full-screen ad of the game's own around the medium rectangle. _start() takes over sound,
 * footer and rectangle, and _stop() gives them back, so the two must stay in step. InterAdScene
 * hosts the same screen as a scene and, on its close button, only announces the closing.
 */
#include "ads/still_interstitial.h"

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "frame/click_manager.h"
#include "frame/event_dispatcher.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {

void announceClose() {
    MyEventDispatcher::Instance().dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC));
}

} // namespace

void BaseInterAdMC::_start() {
    logDebug("InterADMC._start!");
    _isStart = true;
    // Undoes the parking that an earlier _stop() may have done.
    resetPlacement(node());
    node().show();
    // Each time, because a scene change drops every registration while the screen is parked.
    MyClickManager::Instance().addEventListener(closeButton, [this](const MouseEvent&) { onCloseButton(); });
    SoundManager::Instance().chudan();
    AdManager& ads = AdManager::Instance();
    ads.HideFooter();
    // The ordinary rectangle is hidden before its place is taken by the one over AdDummy.
    ads.HideRectan();
    ads.ShowInterAdRectan(AdDummy);
}

void BaseInterAdMC::_stop() {
    logDebug("InterADMC._stop!");
    // Cleared here so that onDestroy() does not give everything back twice.
    _isStart = false;
    if (!isDoomed() && !_inInterAdScene)
        parkOutOfView(node());
    // The managers may have gone first when the game ends.
    if (SoundManager* sound = SoundManager::existing())
        sound->fukki();
    if (AdManager* ads = AdManager::existing()) {
        ads->CloseInterAdRectan();
        ads->UnhideFooter();
        ads->UnhideRectan();
    }
}

void BaseInterAdMC::onCloseButton() {
    // Comes before the announcement, so listeners find the ads and the sound already restored.
    _stop();
    announceClose();
}

void BaseInterAdMC::HideAds() {
    AdManager::Instance().HideInterAdRectan();
}

void BaseInterAdMC::UnhideAds() {
    AdManager::Instance().UnhideInterAdRectan();
}

void BaseInterAdMC::onDestroy() {
    logDebug("★★★★★InterADMC.onDestroy!!★★★★★★★★★★");
    // A screen destroyed while open still has to give back what _start() took.
    if (_isStart)
        _stop();
}

void InterAdScene::onWake() {
    interAdMC->_inInterAdScene = true;
    SceneController::Instance().interAdScene = this;
}

void InterAdScene::onCloseButton() {
    logDebug("onCloseButton!!!!");
    announceClose();
}

void InterAdScene::onDestroy() {
    logDebug("★★★★InterAdScene　Destroy★★★★★");
}

} // namespace kelp
