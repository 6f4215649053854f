/*
 * Swaps the rod between its two sets with a swing-in and a shake of the hook, and keeps the hook
 * light pulsing.
 */
#include "fishing/fishing_rod.h"

#include "engine/common.h"

namespace kelp {

void FishingRod::SetType(bool isGoldIn) {
    logDebug("SetType");
    if (isGold == isGoldIn)
        return;
    isGold = isGoldIn;
    Gold->setShown(isGold);
    Normal->setShown(!isGold);

    // Looked up after isGold has changed, so this is the hook of the set now on show.
    Node& hookSet = GetActiveHookSet();
    hookSet.setRotation(0.0f);
    RodSet->setRotation(36.0f);
    // A flourish still running would pull at the same nodes as the new one.
    sequence.kill();
    sequence = Sequence(*this)
                   .append(rotateTo(RodSet, 0.0f, 0.35f))
                   .join(fade(ActiveType(), 1.0f, 0.35f).from(0.0f))
                   .append(rotateTo(hookSet, 30.0f, 0.16f))
                   .append(rotateTo(hookSet, -15.0f, 0.16f))
                   .append(rotateTo(hookSet, 0.0f, 0.1f));
}

Node& FishingRod::GetActiveHookSet() const {
    logDebug("ActiveType {}", ActiveType().name());
    return ActiveType().at("HookSet");
}

void HookLight::onFirstFrame() {
    Sequence(*this)
        .append(scale(node(), 0.85f, 0.8f).linear())
        .append(scale(node(), 1.0f, 0.8f).linear())
        .loopForever();
}

} // namespace kelp
