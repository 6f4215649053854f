/*
 * Polls for taps on a namesake box, or hangs a drag callback on another node, and pauses a box by
 * coroutine.
 */
#include "frame/legacy/small_components.h"

#include "engine/common.h"
#include "engine/input/box_trigger.h"
#include "frame/legacy/pointer_trigger.h"

namespace kelp::legacy {

void Pannel::onFirstFrame() {
    // Maps 1, 2, 3 to the indices 0, 1, 2; other values leave cnt at 0.
    if (set >= 1 && set <= 3)
        cnt = static_cast<std::size_t>(set - 1);
}

void Pannel::onStep() {
    if (!isNamesakePressed(node()))
        return;
    node().get<Image>().setSprite(cnt < panel.size() ? panel[cnt] : Sprite());
    // With two pictures cnt runs 0, 1, 2 and back to 0; at 2 the line above sets an empty Sprite.
    cnt = (cnt + 1) % (panel.size() + 1);
}

void Test::onFirstFrame() {
    if (!mask)
        return;
    // The callback sits on mask's node and may outlive this component, so it checks a handle
    // first.
    mask->add<PointerTrigger>().onDrag = [self = Handle<Test>(this)](Vec2 delta) {
        if (self)
            self->MaskOnDrag(delta);
    };
}

void Test::MaskOnDrag(Vec2 delta) {
    mask->setPosition(mask->position() + delta);
}

void coliderWait::onStep() {
    if (isNamesakePressed(node()))
        wait_off_colider_fire(node(), f);
}

void coliderWait::wait_off_colider_fire(Handle<Node> obj, float sec) {
    logDebug("sec ==== {}", sec);
    start(wait_off_colider(sec, std::move(obj)));
}

Task wait_off_colider(float sec, Handle<Node> obj) {
    const Handle<BoxTrigger> box = obj->findComponent<BoxTrigger>();
    if (!box)
        co_return;
    logDebug("{}　の当たり判定を一時的に停止", obj->name());
    box->setEnabled(false);
    co_await seconds(sec);
    // The box may have gone during the wait.
    if (!box)
        co_return;
    box->setEnabled(true);
    logDebug("{}　の当たり判定を復活", obj->name());
}

} // namespace kelp::legacy
