/*
 * Turns the show's score and fill fraction into what the HUD displays. A new fraction picks one of
 * four bars and a goal width at once, while the step only widens the mask towards that goal, so
 * the colour can run ahead of the width.
 */
#include "main_tank/show/gauge.h"

#include "engine/common.h"

#include <algorithm>

namespace kelp {

namespace {
// Units a second.
constexpr float fillSpeed = 30.0f;
} // namespace

void ShowUI::SetPoint(int point) {
    PointText->setText(point < 1000 ? std::to_string(point) : fmt::format("{},{:03}", point / 1000, point % 1000));
}

void ShowUI::SetGuagePer(float perIn) {
    Guage_B->setShown(perIn <= 0.3f);
    Guage_Y->setShown(perIn > 0.3f && perIn <= 0.7f);
    Guage_R->setShown(perIn > 0.7f && perIn < 1.0f);
    Guage_RB->setShown(perIn >= 1.0f);

    if (Guage_B->isShown()) {
        // At 0.15 the goal is 0.15 * 121.3 / 0.3 = 60.65; a negative fraction counts as 0.
        goalSize = std::max(perIn, 0.0f) * w1 / 0.3f;
    } else if (Guage_Y->isShown()) {
        goalSize = w1 + (perIn - 0.3f) * (w2 - w1) / 0.4f;
    } else if (Guage_R->isShown()) {
        goalSize = w2 + (perIn - 0.7f) * (w3 - w2) / 0.3f;
    } else {
        goalSize = w3;
        SetRBAnime();
    }
    // The step never narrows the mask, so a goal of 0 alone would leave the old width standing.
    if (perIn == 0.0f)
        setMaskWidth(0.0f);
}

void ShowUI::SetRBAnime() {
    // A gauge that stays full asks again on each call; without this the glow would start over.
    if (effectSeq.isAlive())
        return;
    effectSeq = Sequence(*this)
                    .at(0.3f, fade(Guage_RB_Effe, 1.0f, 0.7f).from(0.0f).linear())
                    .at(1.0f, fade(Guage_RB_Effe, 0.0f, 0.7f).linear())
                    .loopForever();
}

void ShowUI::onStep() {
    if (const float width = MaskRect->size().x; width < goalSize)
        setMaskWidth(std::min(width + fillSpeed * frameSeconds, goalSize));
}

} // namespace kelp
