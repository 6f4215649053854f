/*
 * Ties the pictures and the saved progress of the heart coin hint to the cues of its message. Cue
 * 1 brings in the frame with the first picture, cue 2 changes the picture and cue 3 takes the
 * frame away; other cues leave the pictures alone. Closing records that the hint has been seen and
 * silences the text sound.
 */
#include "floor/heart_coin_hint_pop.h"

#include "data/status_manager.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {

constexpr std::string_view lines[] = {
    "Oh? It looks like you've picked up a Heart Coin.",
    "Heart Coins are required to train your animals.",
    "If you train your animals well, their sales can be increased severalfold!",
    "Making the most of training will also make you popular as the director.",
};

Tween pictureFade(const Handle<Node>& part, float alpha) {
    return fade(part, alpha, 0.25f).linear();
}

} // namespace

SMoneyHintPop::SMoneyHintPop() : MessagePop(lines, 0.05f, 0.5f) {
    // Until the coin has finished rising.
    openingDelay = 1.5f;
}

void SMoneyHintPop::onCue(int index) {
    if (index == 1) {
        showOnly(Images[0]);
        ImageBase->show();
        play(pictureFade(ImageBase, 1.0f).from(0.0f));
    } else if (index == 2) {
        // The swap falls between the two fades, while the holder is at alpha 0, so the change
        // itself is not seen. Both fades together take half a second.
        Sequence(*this)
            .append(pictureFade(ImageCG, 0.0f))
            .call([this] { showOnly(Images[1]); })
            .append(pictureFade(ImageCG, 1.0f));
    } else if (index == 3) {
        play(pictureFade(ImageBase, 0.0f)).onComplete([this] { ImageBase->hide(); });
    }
}

void SMoneyHintPop::showOnly(const Handle<Node>& image) {
    for (const Handle<Node>& each : Images)
        each->setShown(each == image);
}

void SMoneyHintPop::onClosing() {
    StatusManager::Instance().setTutorialFlg(2);
    SoundManager::Instance().stopSE("TextSE");
}

} // namespace kelp
