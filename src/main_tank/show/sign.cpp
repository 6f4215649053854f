/*
 * Shows the sign's face for the state the controller sets, and turns taps into SignClicked
 * requests. It keeps its own copy of the state, which can run ahead of the controller's after a
 * tap.
 */
#include "main_tank/show/sign.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/click_bindings.h"
#include "frame/util.h"
#include "main_tank/show/curtain.h"

namespace kelp {

void ShowItem::onWake() {
    bindClick(this, ShowButton, &ShowItem::OnShowButton);
}

void ShowItem::onStep() {
    if (showState == SHOW_STATE::WAIT)
        Sign_CoolTimeText->setText(MyUtil::MSecToMMSS(StatusManager::Instance().showCoolTime()));
}

void ShowItem::OnShowButton() {
    // A busy curtain would not bring on the performance.
    if (isSignAnimation || !curtainAnime->isIdle())
        return;
    if (showState == SHOW_STATE::AVAIL) {
        // Set before raising the event, as the controller may not confirm SHOWING until the
        // tutorial closes; a second tap meanwhile finds no matching state.
        showState = SHOW_STATE::SHOWING;
        SignClicked.raise(Request::Show);
    } else if (showState == SHOW_STATE::WAIT) {
        SignClicked.raise(Request::Recovery);
    }
}

void ShowItem::SetShowState(SHOW_STATE stateIn) {
    const SHOW_STATE previous = std::exchange(showState, stateIn);
    if (stateIn == SHOW_STATE::SHOWING || stateIn == SHOW_STATE::END)
        return;
    // Flips just when the countdown runs out; coming from DISABLE, the sign appears with the right
    // face at once.
    if (stateIn == SHOW_STATE::AVAIL && previous == SHOW_STATE::WAIT) {
        flip();
        return;
    }
    ShowSign->setShown(isOnOffer());
    showFace(stateIn == SHOW_STATE::AVAIL);
}

void ShowItem::flip() {
    isSignAnimation = true;
    // The faces swap at zero width, where the change cannot be seen.
    Sequence(*this)
        .append(scaleX(ShowSignBase, 0.0f, 0.25f))
        .call([this] { showFace(true); })
        .append(scaleX(ShowSignBase, 1.0f, 0.25f))
        .onComplete([this] { isSignAnimation = false; });
}

void ShowItem::showFace(bool isAvailable) {
    Sign_Wait->setShown(!isAvailable);
    Sign_Avail->setShown(isAvailable);
}

} // namespace kelp
