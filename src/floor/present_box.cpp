/*
 * Runs the treasure chest and the pop that gives out its heart coins. SetEnable lets the chest
 * sink and then wobble; a tap hands the current bonus to the pop and shows it. The pop's Closed
 * event leads back to PopClosed, which asks IsGot whether to open the chest or to accept taps
 * again. Once the coin animation has ended, the chest fades and hides until the next SetEnable.
 */
#include "floor/present_box.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/sound_manager.h"

namespace kelp {

// ---- The pop

void PresentPop::setUp() {
    // Removes the window's own closing sound, because onClosing plays one only if the gift was not
    // taken.
    closeSound = {};
    bindButton(ADButton, &PresentPop::OnADButton);
}

void PresentPop::SetSMoney(int value) {
    smoney = value;
    CountText->setText(fmt::format("×{}", value));
    // Up to 99,999 the digits are spread out; from 100,000 on they need the room.
    CountText->style.letterSpacing = value < 100'000 ? 12.0f : 0.0f;
}

void PresentPop::onOpening() {
    isGot = false;
    SetUI(true);
}

void PresentPop::SetUI(bool isDefault) {
    ADButton->setShown(isDefault);
    ClosedChest->setShown(isDefault);
    OpenChest->setShown(!isDefault);
    CloseButton->setX(isDefault ? 161.4f : 0.0f);
    ExpText->setText(isDefault ? "Watch an ad to open this chest?" : "You got some treasure!");
}

void PresentPop::OnADButton() {
    video.play("CoinBox", [this] { RewordCallback(); });
}

// Pays the value last given to SetSMoney, which is the one on display. The cool time starts here,
// so closing the pop without the video does not start it.
void PresentPop::RewordCallback() {
    StatusManager& sm = StatusManager::Instance();
    sm.setSmoney(sm.smoney() + smoney);
    sm.SetPresentBoxCoolTime(Pro::PRESENT_INTERVAL);
    SetUI(false);
    isGot = true;
}

void PresentPop::onClosing() {
    if (!isGot)
        playSE("NGSE");
}

// ---- The chest

void PresentBox::onWake() {
    bindClick(this, node(), &PresentBox::OnTouch, Bubbles::Yes);
    presentPop->Closed.subscribe(this, &PresentBox::PopClosed);
}

void PresentBox::SetEnable() {
    constexpr float baseY = 60.0f;
    node().show();
    // A fade left from the last round would hide the node when it completes, and a wobble would go
    // on turning it.
    sequence1.kill();
    sequence2.kill();
    isTouched = true;
    isCoinAnimationNow = false;
    Cover1->show();
    Cover2->hide();
    // SetDisable may have faded this lid out. Cover1 and Front need no such reset, as their fades
    // below start from 0.
    Cover2->setAlpha(1.0f);
    Coin->hide();
    node().setPosition({65.0f, baseY + 100.0f});
    node().setRotation(0.0f);

    sequence1 = Sequence(*this)
                    .append(moveY(node(), baseY, 2.0f).ease(Ease::InQuad))
                    .join(fade(Cover1, 1.0f, 0.5f).from(0.0f))
                    .join(fade(Front, 1.0f, 0.5f).from(0.0f))
                    .onComplete([this] {
                        SetLoopAnimation();
                        isTouched = false;
                    });
}

void PresentBox::SetLoopAnimation() {
    sequence2.kill();
    // One round takes 4.4 seconds and ends at the angle it began with, so the loop does not jump.
    sequence2 = Sequence(*this)
                    .append(rotateTo(node(), 5.0f, 0.1f).linear())
                    .append(rotateTo(node(), -5.0f, 0.2f).linear())
                    .append(rotateTo(node(), 0.0f, 0.1f).linear())
                    .wait(4.0f)
                    .loopForever();
}

void PresentBox::OnTouch() {
    // The first tap sets the flag and goes on; a second one finds it set and stops. After the gift
    // it stays set until SetEnable has finished the next sinking.
    if (std::exchange(isTouched, true))
        return;
    presentPop->SetSMoney(StatusManager::Instance().GetBonusSmoneyValue());
    presentPop->ShowWindow();
}

void PresentBox::PopClosed() {
    if (presentPop->IsGot())
        SetOpenAnimation();
    else
        isTouched = false;
}

void PresentBox::SetOpenAnimation() {
    // The wobble has to stop first, or it would turn the chest away from 0 again.
    sequence2.kill();
    node().setRotation(0.0f);
    Cover1->hide();
    Cover2->show();
    Coin->show();
    ssRootCoin->rewind();
    sequence2 = Sequence(*this).append(moveY(Coin, 70.0f, 0.5f).from(0.0f).linear()).onComplete([this] {
        ssRootCoin->play(1);
        isCoinAnimationNow = true;
    });
}

void PresentBox::onStep() {
    // The flag is set after play(1), so the animation standing still during the coin's rise is not
    // taken for its end.
    if (!isCoinAnimationNow || ssRootCoin->isPlaying())
        return;
    isCoinAnimationNow = false;
    SetDisable();
}

void PresentBox::SetDisable() {
    sequence1 = Sequence(*this)
                    .append(fade(Cover1->isShown() ? Cover1 : Cover2, 0.0f, 1.0f).linear())
                    .join(fade(Front, 0.0f, 1.0f).linear())
                    .onComplete([this] { node().hide(); });
}

} // namespace kelp
