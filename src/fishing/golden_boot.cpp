/*
 * Raises the boot in steps as the hook touches it. The touch stores the new step and sets targetY,
 * onStep then lets the boot follow the hook up to that height, and letGoOfHook ends the ride.
 * SetIndex has to come first, as it loads the step; ResetStat rearms the trigger for each cast.
 */
#include "fishing/golden_boot.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "engine/input/box_trigger.h"
#include "fishing/field_effects.h"
#include "frame/sound_manager.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr int foundStep = 7;
constexpr float DEF_POS_Y = -480.0f;
constexpr float stepHeight = 100.0f;
// Just below the resting hook.
constexpr float flyOutY = 400.0f;

// Step 0 lies at -480, step 3 at -180 and step 6 at 120. The last step, 7, rides to flyOutY
// instead.
float heightOf(int step) {
    return DEF_POS_Y + stepHeight * static_cast<float>(step);
}

} // namespace

void Boots::onFirstFrame() {
    Sequence(*this)
        .append(moveY(Hontai, -5.0f, 1.0f).linear())
        .append(moveY(Hontai, 0.0f, 1.0f).linear())
        .loopForever();
    Sequence(*this).append(fade(Effect, 0.5f, 0.7f).linear()).append(fade(Effect, 1.0f, 0.7f).linear()).loopForever();
}

void Boots::SetIndex(int index) {
    objeIndex = index;
    curPos = StatusManager::Instance().GetObjePos(index);
    isGot = false;
    if (curPos >= foundStep)
        node().hide();
    else
        node().setY(heightOf(curPos));
}

void Boots::ResetStat() {
    isHit = false;
    bc2d->setEnabled(true);
}

void Boots::onTriggerEnter(BoxTrigger& other) {
    if (other.node().name() != "Hook" || isHit)
        return;
    isHit = true;
    bc2d->setEnabled(false);
    // The cap matters with the golden rod: 6 + 2 would skip past 7, and the equality test below
    // would miss it.
    curPos = std::min(curPos + (IsGold ? 2 : 1), foundStep);
    StatusManager::Instance().SetObjePos(objeIndex, curPos);

    isGot = curPos == foundStep;
    targetY = isGot ? flyOutY : heightOf(curPos);
    if (isGot)
        play(fade(ItoSp, 0.0f, 0.5f).linear());
    showBite(*node().parent(), node().position());
}

void Boots::onStep() {
    if (!targetY)
        return;
    // Once the hook is higher, std::min returns the target itself, so the exact comparison below
    // holds. With a target of -380, a hook at -400 gives -400 and one at -370 gives -380.
    const float height = std::min(HookTrans->worldPosition().y, *targetY);
    node().setY(height);
    if (height >= seaLevel && !std::exchange(seFlg, true)) {
        playSE("FishingSE1");
        showSplash(*node().parent(), node().x());
    }
    if (height == *targetY)
        letGoOfHook(height);
}

void Boots::letGoOfHook(float height) {
    // Cleared before the tween starts, or onStep would go on setting the height against it.
    targetY.reset();
    if (isGot)
        play(moveY(node(), 1000.0f, 0.5f));
    else
        Sequence(*this)
            .append(moveY(node(), height - 10.0f, 0.25f).ease(Ease::InQuad))
            .append(moveY(node(), height, 0.25f));
}

} // namespace kelp
