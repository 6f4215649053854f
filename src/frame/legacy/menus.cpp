/*
 * Opens and closes two kinds of menu. Menu swaps its window with the furniture at once and
 * remembers whether the text window has to come back. MenuPop fades, and isPopAnimationNow is its
 * lock: while a fade runs, further requests to open, close or go fishing are dropped.
 */
#include "frame/legacy/menus.h"

#include "engine/common.h"
#include "frame/click_bindings.h"
#include "frame/stage_controller.h"

namespace kelp::legacy {

namespace {
constexpr float fadeSeconds = 0.5f;
}

void Menu::MenuShow() {
    setOpen(true);
    // A second MenuShow finds the text window already hidden; the old flag is kept so that
    // MenuClose still restores it.
    activeFlg = activeFlg || ContentsWindow->isShown();
    ContentsWindow->hide();
}

void Menu::MenuClose() {
    setOpen(false);
    if (std::exchange(activeFlg, false))
        ContentsWindow->show();
}

void Menu::setOpen(bool isOpen) const {
    MenuWindow->setShown(isOpen);
    for (const Handle<Node>& furniture : {ItemBox, RoomNameBg, UI_top_frame})
        furniture->setShown(!isOpen);
}

void MenuPop::onFirstFrame() {
    bindClick(this, CloseButton, &MenuPop::OnCloseButton);
    bindClick(this, FishingButton, &MenuPop::OnFishingButton);
}

void MenuPop::onStep() {
    // Half faded, at alpha 0.5, this gives 1.5.
    if (isPopAnimationNow)
        _Factor = 3.0f * Pop->alpha();
}

void MenuPop::ShowWindow() {
    if (std::exchange(isPopAnimationNow, true))
        return;
    Pop->show();
    _Factor = 0.0f;
    Sequence(*this).append(fade(Pop, 1.0f, fadeSeconds).from(0.0f)).onComplete([this] { isPopAnimationNow = false; });
}

void MenuPop::CloseWindow() {
    if (std::exchange(isPopAnimationNow, true))
        return;
    Sequence(*this).append(fade(Pop, 0.0f, fadeSeconds)).onComplete([this] {
        // Hidden only after the fade, as it would otherwise vanish at once.
        Pop->hide();
        isPopAnimationNow = false;
    });
}

void MenuPop::OnFishingButton() {
    if (!isPopAnimationNow)
        stageController->ToFishing();
}

} // namespace kelp::legacy
