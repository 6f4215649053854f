/*
 * Runs the curtain through closing, held closed, opening and back to idle, and swaps the theme and
 * music while the tank is covered. SetClosed can also hold it shut from outside, and
 * StartOpenAnime then lets it open.
 */
#include "main_tank/show/curtain.h"

#include "data/status_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/sound_manager.h"
#include "main_tank/big_tank.h"

namespace kelp {

void CurtainAnime::StartAnimation(bool isStartIn, bool openWaitFlg) {
    if (!isIdle())
        return;
    state = State::Closing;
    isStart = isStartIn;
    // While this is set, onStep does not open the curtain, so it stays shut until SetClosed and
    // StartOpenAnime are called from outside.
    openWait = openWaitFlg;
    waitTime = 1.0f;
    OpenAnime->node().hide();
    CloseAnime->node().show();
    CloseAnime->play(1);
}

void CurtainAnime::SetClosed() {
    // Also when a window cuts the closing short, or the show's theme and music would never end.
    if (state == State::Closing)
        changeTheme();
    state = State::HeldClosed;
    CloseAnime->node().hide();
    OpenAnime->node().show();
    OpenAnime->rewind();
}

void CurtainAnime::StartOpenAnime() {
    if (state != State::HeldClosed)
        return;
    state = State::Opening;
    OpenAnime->play(1);
}

void CurtainAnime::onStep() {
    if (state == State::Closing && !CloseAnime->isPlaying() && !openWait) {
        waitTime -= frameSeconds;
        if (waitTime > 0.0f)
            return;
        // Must come first, as StartOpenAnime does nothing unless the curtain is held closed.
        SetClosed();
        StartOpenAnime();
    } else if (state == State::Opening && !OpenAnime->isPlaying()) {
        OpenAnime->node().hide();
        state = State::Idle;
    }
}

void CurtainAnime::changeTheme() {
    if (isStart)
        ShowSign->hide();
    bigTankManager->SetTheme(isStart ? THEME_TYPE::SHOW1 : savedBigTankTheme(), false);
    SoundManager::Instance().playBGM(isStart ? "ShowBGM1" : fmt::format("BGM_{}", StatusManager::Instance().BGMType()));
}

} // namespace kelp
