/*
 * One window shows two faces, an offer and a thank-you. A press starts the video, and the tickets
 * are added and saved nowhere but in its callback.
 */
#include "ads/ticket_pop.h"

#include "data/status_manager.h"
#include "engine/text/text.h"

namespace kelp {

void ChicketADPop::setUp() {
    bindButton(ADButton, &ChicketADPop::PlayReword);
}

void ChicketADPop::onOpening() {
    // Brings back the offer, which an earlier reward may have replaced.
    showState(false);
}

void ChicketADPop::PlayReword() {
    video.play("Chicket", [this] { RewordCallback(); });
}

void ChicketADPop::RewordCallback() {
    showState(true);
    StatusManager& status = StatusManager::Instance();
    status.setChicket(status.chicket() + ticketsPerVideo);
    status._save("チケットもらった");
}

void ChicketADPop::showState(bool isRewarded) {
    ADButton->setShown(!isRewarded);
    PreAD->setShown(!isRewarded);
    PostAD->setShown(isRewarded);
    CloseButton->setPosition(isRewarded ? Vec2{0.0f, -180.0f} : Vec2{161.25f, -197.73f});
    CloseButton_Text->setText(isRewarded ? "Close" : "Cancel");
}

} // namespace kelp
