/*
 * Runs two timed effects of the floor as tween sequences: sheets of snow that loop for good, and a
 * ripple that plays once for each call. The snow's sequences are all made in the first frame and
 * held, then released one after another by a timer in the step.
 */
#include "floor/floor_effects.h"

#include "engine/common.h"

namespace kelp {

void SnowAnimation::onFirstFrame() {
    constexpr float fadeSeconds = 1.5f;
    for (std::size_t i = 0; i < Objs.size(); ++i) {
        const float fallSeconds = 8.0f + static_cast<float>(i);
        seqs[i] = Sequence(*this)
                      .at(0.0f, moveY(Objs[i], -310.0f, fallSeconds).from(337.0f).linear())
                      .at(0.0f, fade(Objs[i], 1.0f, fadeSeconds).from(0.0f).linear())
                      .at(fallSeconds - fadeSeconds, fade(Objs[i], 0.0f, fadeSeconds).linear())
                      .loopForever();
        // Held at the start of its fall, so that onStep() can stagger the sheets: index 1 sets off
        // after 2.5 seconds and index 2 after 5.
        seqs[i].pause();
    }
}

void SnowAnimation::onStep() {
    // The last sheet's start ends the timing; from then on the loops need no help.
    if (seqs[2].isPlaying())
        return;
    staTimer += frameSeconds;
    if (staTimer >= 2.5f)
        seqs[1].resume();
    if (staTimer >= 5.0f)
        seqs[2].resume();
}

void WaveEffect::StartAnimation() {
    Image& image = node().get<Image>();
    // A run still under way would otherwise swap pictures in the middle of the new one and hide
    // the node too early.
    ripple.kill();
    node().show();
    image.setSprite("波紋a");
    ripple = Sequence(*this)
                 .at(0.0f, fade(node(), 1.0f, 0.2f).from(0.0f))
                 .callAt(0.25f,
                         [&image] {
                             logDebug("step 1");
                             image.setSprite("波紋b");
                         })
                 .callAt(0.5f,
                         [&image] {
                             logDebug("step2");
                             image.setSprite("波紋c");
                         })
                 .at(0.7f, fade(node(), 0.0f, 0.1f))
                 .onComplete([this] { node().hide(); });
}

} // namespace kelp
