/*
 * Plays a fixed talk and unveils the machine at one of its lines. Opening hides the pictures, the
 * cue for that line brings them in, and closing records that the tutorial was seen.
 */
#include "floor/collector_tutorial_pop.h"

#include "data/status_manager.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {

constexpr std::string_view lines[] = {
    "Director! The aquarium is doing wonderfully.",
    "But I wonder... Is it not a bit hard collecting all the Heart Coins?",
    "I suspect it is. Which is why I present you with this: ",
    "A machine that will automatically collect them all for you!",
    "It might take a little time...",
    "But you'll end up with more Heart Coins than if you picked them up.",
    "Please make sure to try it.",
};
// Counted from zero, so this is the fourth line, the one that names the machine.
constexpr int unveilingLine = 3;

} // namespace

CleanTutorialPop::CleanTutorialPop() : ArrowMessagePop(lines, 0.05f, 0.5f) {
    arrowEase = Ease::OutQuad;
}

void CleanTutorialPop::onOpening() {
    for (const Handle<Node>& part : {ButtonImg, Arrow, CleanImage})
        part->hide();
}

// The HUD's button moves when the window is resized.
void CleanTutorialPop::onStep() {
    MessagePop::onStep();
    // World positions are used, so the likeness covers the real button whatever their parents are.
    ButtonImg->setWorldPosition(CleanButton->worldPosition());
}

void CleanTutorialPop::onCue(int index) {
    if (index != unveilingLine)
        return;
    playSE("FstageSE");
    ShowImage2();
    ButtonImg->show();
    SetArrowDispAnime(false);
}

void CleanTutorialPop::ShowImage2() {
    CleanImage->show();
    play(fade(CleanImage, 1.0f, 0.25f).from(0.0f));
}

void CleanTutorialPop::onClosing() {
    ArrowMessagePop::onClosing();
    // Set on closing rather than opening, so a tutorial broken off midway is not marked as seen.
    StatusManager::Instance().SetCleanTutFlg(1);
}

} // namespace kelp
