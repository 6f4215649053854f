/*
 * Keeps one treasure bubble drifting from place to place until it is tapped. The tap lets the
 * paused burst run, and once that has played out the step renews the bubble elsewhere.
 */
#include "main_tank/show/item_bubble.h"

#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/click_bindings.h"

namespace kelp {

namespace {

Vec2 randomPlace() {
    return {float(randomInt(-300, 299)), float(randomInt(300, 499))};
}

} // namespace

void ShowItemBubble::onWake() {
    bindClick(this, BubbleTouchArea, &ShowItemBubble::OnTouchBubble);
    Sequence(*this)
        .append(moveY(BubbleSub, 20.0f, 1.0f).linear())
        .append(moveY(BubbleSub, 0.0f, 1.0f).linear())
        .loopForever();
}

void ShowItemBubble::onStep() {
    if (!ssRootAnime1_Bubble->isPlaying())
        renew();
}

void ShowItemBubble::renew() {
    ssRootAnime1_Bubble->play(1);
    ssRootAnime1_Bubble->setPaused(true);
    // The last pop's sequence must be gone before the item is put back, or it could go on lifting
    // and fading it.
    sequence.kill();
    Item->setPosition({-3.5f, -0.94f});
    Item->setAlpha(1.0f);
    node().setPosition(randomPlace());
    drift();
}

void ShowItemBubble::drift() {
    stopDrifting();
    const Vec2 target = randomPlace();
    const Vec2 way = target - node().position();
    // The time grows with the square of the distance: 100 units take 2 seconds and 200 take 8, so
    // long ways are drifted more slowly.
    play(moveTo(node(), target, (way.x * way.x + way.y * way.y) / 5000.0f)).onComplete([this] { drift(); });
}

void ShowItemBubble::OnTouchBubble() {
    // A burst that is already running ignores further taps.
    if (!ssRootAnime1_Bubble->isPaused())
        return;
    ssRootAnime1_Bubble->setPaused(false);
    sequence = Sequence(*this).append(moveY(Item, 50.0f, 0.5f)).join(fade(Item, 0.0f, 0.5f));
}

} // namespace kelp
