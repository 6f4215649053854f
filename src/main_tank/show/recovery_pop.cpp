/*
 * Flips one window between an ad offer and a start prompt. ADButton's visibility doubles as the
 * record of a watched video, which isAD() reads when the window closes.
 */
#include "main_tank/show/recovery_pop.h"

#include "data/status_manager.h"
#include "engine/text/text.h"

namespace kelp {

void ShowADPop::SetUI(bool isDefault) {
    ADButton->setShown(isDefault);
    Text1->setText(isDefault ? "If you watch an ad,\nyou can start a show right now!" : "You can now put on shows!");
    CloseButton->setX(isDefault ? 161.4f : 0.0f);
    CloseButtonText->setText(isDefault ? "Cancel" : "Start");
    StartFace->setShown(!isDefault);
}

void ShowADPop::PlayReword() {
    video.play("ShowRecover", [this] { RewordCallback(); });
}

void ShowADPop::RewordCallback() {
    // Zero remaining counts as a fully elapsed cool-down.
    StatusManager::Instance().setShowCoolTime(0);
    SetUI(false);
}

} // namespace kelp
