/*
 * Plays the rising word and keeps the multiplier's plate up to date. The two use separate
 * sequences, so a change of number can bounce the plate without disturbing the word.
 */
#include "floor/fever_label.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/util.h"

namespace kelp {

void FiverAnime::SetAnimation() {
    sequence.kill();
    node().show();
    sequence = Sequence(*this)
                   .at(0.00f, moveY(AnimeObj, 25.0f, 0.2f).from(0.0f).linear())
                   .at(0.20f, moveY(AnimeObj, 26.5f, 0.01f).linear())
                   .at(0.21f, moveY(AnimeObj, 35.0f, 0.3f).linear())
                   .at(0.00f, fade(AnimeObj, 1.0f, 0.2f).from(0.0f).linear())
                   .at(0.21f, fade(AnimeObj, 0.0f, 0.3f).linear());
    SetPer();
}

void FiverAnime::SetPer() {
    // Fractions are dropped: 2.9 shows as ×2.
    const int per = MyUtil::Int(static_cast<float>(std::trunc(StatusManager::Instance().curShowBonus)));
    // An unchanged number must not restart the bounce. The initial -1 lets the first number
    // through.
    if (per == prevPer)
        return;
    prevPer = per;
    PerText->setText(fmt::format("×{}", per));
    sequence2.kill();
    sequence2 = Sequence(*this)
                    .append(scale(AnimeObj2, 1.2f, 0.3f).from(1.0f).linear())
                    .append(scale(AnimeObj2, 1.0f, 0.3f).linear());
}

} // namespace kelp
