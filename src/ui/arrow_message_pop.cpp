/*
 * Fades the arrow, and the backdrop if asked, in or out, and bobs the picture inside it. Both
 * fades share arrowDispSeq, so neither can start during the other, while the bob has its own
 * sequence and runs on through a hide until the pop closes.
 */
#include "ui/arrow_message_pop.h"

#include "frame/sound_manager.h"

namespace kelp {

std::vector<Handle<Node>> ArrowMessagePop::fadingParts(bool withBG) const {
    return withBG ? std::vector{Arrow, BG} : std::vector{Arrow};
}

void ArrowMessagePop::SetArrowDispAnime(bool withBG) {
    if (arrowDispSeq.isAlive())
        return;
    arrowDispSeq = Sequence(*this);
    for (const Handle<Node>& part : fadingParts(withBG)) {
        // A finished hide leaves the part hidden, so it must be shown before its fade.
        part->show();
        arrowDispSeq.at(0.0f, fade(part, 1.0f, 0.5f).from(0.0f).ease(arrowEase));
    }
    SetArrowAnime();
}

void ArrowMessagePop::SetArrowHideAnime(bool withBG) {
    if (arrowDispSeq.isAlive())
        return;
    arrowDispSeq = Sequence(*this);
    for (const Handle<Node>& part : fadingParts(withBG))
        arrowDispSeq.at(0.0f, fade(part, 0.0f, 0.5f).ease(arrowEase).onComplete([part] { part->hide(); }));
}

void ArrowMessagePop::SetArrowAnime() {
    if (!arrowAnimeSeq.isAlive())
        arrowAnimeSeq = Sequence(*this)
                            .append(moveY(ArrowImage, 10.0f, 1.0f))
                            .append(moveY(ArrowImage, 0.0f, 1.0f).ease(Ease::InQuad))
                            .loopForever();
}

void ArrowMessagePop::onClosing() {
    arrowAnimeSeq.kill();
    SoundManager::Instance().stopSEAll();
}

} // namespace kelp
