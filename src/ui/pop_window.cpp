/*
 * Opens and closes a pop with fades, and drops requests while isPopAnimationNow is set.
 * onOpening() and onClosing() run as the animation is started, onOpened() and onClosed() when it
 * has finished. A closing that runs to its end raises Closed once, early or late as
 * raisesClosedAsFadeBegins says.
 */
#include "ui/pop_window.h"

#include "engine/tween/sequence.h"
#include "frame/sound_manager.h"

namespace kelp {

void PopWindow::onWake() {
    if (CloseButton)
        bindButton(CloseButton, &PopWindow::OnCloseButton);
    setUp();
}

void PopWindow::bindButton(Handle<Node> button, std::function<void()> handler) {
    bindClick(this, std::move(button), [this, handler = std::move(handler)] {
        if (!isPopAnimationNow)
            handler();
    });
}

bool PopWindow::beginOpening() {
    if (isPopAnimationNow)
        return false;
    isPopAnimationNow = true;
    // A finished closing leaves Pop at alpha 0.
    Pop->setAlpha(1.0f);
    Pop->show();
    return true;
}

// Fades the backdrop in and lets the body overshoot a little.
void PopWindow::ShowWindow() {
    if (!beginOpening())
        return;
    Sequence(*Pop)
        .delay(openingDelay)
        .at(0.00f, fade(BG, 1.0f, 0.4f).from(0.0f))
        .at(0.05f, scale(PopItems, 1.03f, 0.3f).from(1.0f))
        .at(0.15f, fade(PopItems, 1.0f, 0.2f).from(0.0f))
        .at(0.35f, scale(PopItems, 1.0f, 0.05f))
        .onComplete([this] {
            // Cleared first, so that onOpened() may close the pop at once.
            isPopAnimationNow = false;
            onOpened();
        });
    onOpening();
}

void PopWindow::CloseWindow() {
    if (isPopAnimationNow)
        return;
    isPopAnimationNow = true;
    play(fade(Pop, 0.0f, 0.5f)).onComplete([this] {
        Pop->hide();
        isPopAnimationNow = false;
        onClosed();
        if (!raisesClosedAsFadeBegins)
            Closed.raise();
    });
    onClosing();
    StartClosed.raise();
    if (raisesClosedAsFadeBegins)
        Closed.raise();
}

void PopWindow::OnCloseButton() {
    // Without this check the sound would play for a close that CloseWindow() then refuses.
    if (isPopAnimationNow)
        return;
    if (!closeSound.empty())
        playSE(std::string(closeSound));
    CloseWindow();
}

void PopWindow::hideAtOnce() {
    killTweens(Pop);
    // The killed animation can no longer clear this, and left set it would block the next opening.
    isPopAnimationNow = false;
    Pop->hide();
}

} // namespace kelp
