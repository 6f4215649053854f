/*
 * Runs one heart from playable to popped or missed. A touch pops it once and swaps the heart for
 * its effect, and the step then waits until that effect has played out. Both ways out meet in
 * end(), which reports that the heart can be used again.
 */
#include "main_tank/show/heart.h"

#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/click_bindings.h"
#include "frame/sound_manager.h"

namespace kelp {

// A finger that slides pops every heart that it crosses, also those that lie behind others.
void ShowBubble::onWake() {
    for (const MouseEventType type : {MouseEventType::MOUSE_DOWN, MouseEventType::MOUSE_OVER})
        bindTouch(this, type, TouchArea, &ShowBubble::OnTouchBubble, Bubbles::Yes);
}

void ShowBubble::SetType(Kind kind) {
    myType = kind;
    BaseObj->setAnimation(kind == Kind::Rainbow ? "show_heart:rainbow" : "show_heart:normal");
    EffectObj->setAnimation(kind == Kind::Rainbow ? "show_heart_pop:rainbow" : "show_heart_pop:normal");
}

void ShowBubble::SetPlayable() {
    isTouched = false;
    TouchArea->show();
    BaseObj->node().show();
    BaseObj->play();
    EffectObj->node().hide();
}

void ShowBubble::OnTouchBubble() {
    // Pressing and sliding can both report the same heart, and only the first touch may score.
    if (std::exchange(isTouched, true))
        return;
    TouchArea->hide();
    BaseObj->node().hide();
    EffectObj->node().show();
    EffectObj->play(1);
    // Stops a shrink that would swallow the effect; the path itself goes on.
    killTweens(BubbleParent);
    playSE("ShowSE");
    Touched.raise(myType);
}

void ShowBubble::onStep() {
    if (isTouched && !EffectObj->isPlaying())
        end();
}

void ShowBubble::leave() {
    // A popped heart that is still visible is left to onStep().
    if (!isTouched || !node().isVisible())
        end();
}

void ShowBubble::end() {
    // Tweens left over here would move or scale the heart in its next use.
    killTweens(node());
    killTweens(BubbleParent);
    node().hide();
    Ended.raise();
}

} // namespace kelp
