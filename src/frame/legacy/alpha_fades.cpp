/*
 * Writes the current alpha before stepping it, and removes the component on the frame that finds
 * the end value reached.
 */
#include "frame/legacy/alpha_fades.h"

#include "engine/common.h"

namespace kelp::legacy {

void AlphaFade::onStep() {
    const bool appears = effect == Effect::Appear;
    if (appears ? alfa >= 1.0f : alfa <= 0.0f) {
        destroy();
        return;
    }
    node().get<Image>().setAlpha(alfa);
    alfa += appears ? speed : -speed;
}

} // namespace kelp::legacy
