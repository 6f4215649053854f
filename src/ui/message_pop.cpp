/*
 * Types each line on a character timer, pauses, then waits for a tap that starts the next line or
 * closes the pop. onStep() drives the states from Typing through Pausing to WaitingForTap, and
 * InitMessageText() sets them back to Typing. Nothing is typed before the opening animation ends,
 * because onOpened() starts the first line.
 */
#include "ui/message_pop.h"

#include "engine/common.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {
constexpr const char* typingSound = "TextSE";
} // namespace

void MessagePop::setUp() {
    bindButton(TapArea, &MessagePop::OnTapArea);
}

void MessagePop::ShowWindow() {
    // Checked here as well as in the base, so that a refused call does not blank the text.
    if (isPopAnimationNow)
        return;
    messageState = MessageState::NotStarted;
    TapArea->hide();
    TapMark->hide();
    MessageText->setText("");
    PopWindow::ShowWindow();
}

void MessagePop::InitMessageText(int index) {
    if (index < 0 || index >= messageNum())
        throw std::out_of_range(fmt::format("there is no line {}", index));
    textIndex = index;
    curCharNum = 0;
    messageState = MessageState::Typing;
    MessageText->setText(std::string(messages[static_cast<std::size_t>(index)]));
    MessageText->reveal(0);
    TapArea->hide();
    TapMark->hide();
    if (stopsSoundAsLineStarts)
        SoundManager::Instance().stopSE(typingSound);
}

// The pause grows by the character timer, not by the frame time, so it passes sooner than its number suggests.
void MessagePop::onStep() {
    deltaTime += frameSeconds;
    // If a tick takes four frames, this adds 1 + 2 + 3 + 4 = 10 frames of time, not 4.
    waitTime += deltaTime;
    if (deltaTime < charInterval)
        return;
    deltaTime = 0.0f;
    if (messageState == MessageState::Typing) {
        typeCharacter();
    } else if (messageState == MessageState::Pausing && waitTime >= pauseLength) {
        messageState = MessageState::WaitingForTap;
        EnableTap(true);
    }
}

// The typing sound loops, and would outlast a pop that goes in the middle of a line.
void MessagePop::onDisable() {
    if (SoundManager* sound = SoundManager::existing(); sound && messageState == MessageState::Typing)
        sound->stopSE(typingSound);
}

void MessagePop::typeCharacter() {
    SoundManager& sound = SoundManager::Instance();
    // The first tick of a line reveals nothing, so sound and cue start with the second. An empty
    // line goes straight to its pause and gets neither.
    if (curCharNum == 1) {
        if (!stopsSoundAsLineStarts)
            sound.stopSE(typingSound);
        sound.playSE(typingSound, SoundManager::UNTIL_STOPPED);
        onCue(textIndex);
    }
    MessageText->reveal(curCharNum);
    if (curCharNum < MessageText->characterCount()) {
        ++curCharNum;
        return;
    }
    waitTime = 0.0f;
    messageState = MessageState::Pausing;
    sound.stopSE(typingSound);
}

void MessagePop::EnableTap(bool isTapAreaEnable) {
    // The old blink loops forever, so it has to go before a new one fades the same mark.
    tapMarkAnimeSeq.kill();
    tapMarkAnimeSeq = Sequence(*this)
                          .at(0.0f, fade(TapMark, 1.0f, 0.5f).from(0.0f).linear())
                          .at(1.0f, fade(TapMark, 0.0f, 0.5f).linear())
                          .loopForever();
    TapMark->show();
    TapArea->setShown(isTapAreaEnable);
}

void MessagePop::OnTapArea() {
    if (textIndex + 1 == messageNum())
        CloseWindow();
    else
        InitMessageText(textIndex + 1);
}

} // namespace kelp
