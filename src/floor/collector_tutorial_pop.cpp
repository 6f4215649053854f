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
constexpr int unveilingLine = 3;

} // namespace

CleanTutorialPop::CleanTutorialPop() : MessagePop(lines, 0.05f, 0.5f) {}

void CleanTutorialPop::onOpening() {
    for (const Handle<Node>& part : {ButtonImg, Arrow, CleanImage})
        part->hide();
}

// The HUD's button moves when the window is resized.
void CleanTutorialPop::onStep() {
    MessagePop::onStep();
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

void CleanTutorialPop::SetArrowDispAnime(bool withBG) {
    if (arrowDispSeq.isAlive())
        return;
    Arrow->show();
    arrowDispSeq = Sequence(*this).append(fade(Arrow, 1.0f, 0.5f).from(0.0f));
    if (withBG) {
        BG->show();
        arrowDispSeq.join(fade(BG, 1.0f, 0.5f).from(0.0f));
    }
    SetArrowAnime();
}

void CleanTutorialPop::SetArrowHideAnime(bool withBG) {
    if (arrowDispSeq.isAlive())
        return;
    arrowDispSeq = Sequence(*this).append(fade(Arrow, 0.0f, 0.5f).onComplete([this] { Arrow->hide(); }));
    if (withBG)
        arrowDispSeq.join(fade(BG, 0.0f, 0.5f).onComplete([this] { BG->hide(); }));
}

void CleanTutorialPop::SetArrowAnime() {
    if (!arrowAnimeSeq.isAlive())
        arrowAnimeSeq = Sequence(*this)
                            .append(moveY(ArrowImage, 10.0f, 1.0f))
                            .append(moveY(ArrowImage, 0.0f, 1.0f).ease(Ease::InQuad))
                            .loopForever();
}

void CleanTutorialPop::onClosing() {
    arrowAnimeSeq.kill();
    StatusManager::Instance().SetCleanTutFlg(1);
    SoundManager::Instance().stopSEAll();
}

} // namespace kelp
