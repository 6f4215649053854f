/*
 * Shows a level as up to three digit sprites and plays the opening in which they drop in one after
 * another. SetLevel must come before ShowWindow, because the timeline is built from digitCount.
 * All that follows the digits is timed from the moment the last one settles, so a longer number
 * delays the captions and the tap mark.
 */
#include "fishing/level_up_pop.h"

#include "engine/common.h"
#include "frame/sound_manager.h"
#include "ui/confetti.h"

#include <algorithm>

namespace kelp {

void LevelUpPop::SetLevel(int levelIn) {
    // By the number of digits.
    static constexpr float places[3][3]{{0}, {-43, 43}, {-80, 0, 80}};
    const std::string digits = std::to_string(levelIn);
    // The cap keeps the index into places within its three rows. For 42 the count is 2, the digits
    // stand at -43 and 43, and the third image is hidden.
    digitCount = std::min(digits.size(), Levels.size());
    for (std::size_t k = 0; k < Levels.size(); ++k) {
        Levels[k]->node().setShown(k < digitCount);
        if (k < digitCount) {
            Levels[k]->setSprite(fmt::format("釣り画面_レベルアップ_数字{}", digits[k]));
            Levels[k]->node().setX(places[digitCount - 1][k]);
        }
    }
}

void LevelUpPop::ShowWindow() {
    if (!beginOpening())
        return;
    // The moves below give no starting point, and an earlier opening leaves the captions at -60
    // and -137, so they are put back first.
    Terop->setY(-126.0f);
    Terop2->setY(-194.0f);

    Sequence opening(*Pop);
    opening.at(0.00f, fade(BG, 1.0f, 0.26f).from(0.0f).linear())
        .at(0.00f, scale(Base, 1.05f, 0.26f).from(0.0f).linear())
        .at(0.26f, scale(Base, 1.0f, 0.1f).linear())
        .at(0.16f, scale(Light, 1.0f, 0.2f).from(0.0f).linear())
        .at(0.16f, fade(Title, 1.0f, 0.33f).from(0.0f).linear())
        .at(0.16f, rotateTo(Title, 0.0f, 0.33f).from(47.0f).linear());
    // One digit settles at 0.79 seconds, three at 0.66 + 0.32 + 0.13 = 1.11.
    const float settled = dropDigits(opening);
    opening.at(settled, fade(Terop, 1.0f, 0.33f).from(0.0f).linear())
        .at(settled, moveY(Terop, -74.0f, 0.2f).linear().onComplete([this] {
            playSE("FLevelSE2");
            confetti->burst();
        }))
        .at(settled + 0.20f, moveY(Terop, -60.0f, 0.13f).linear())
        .at(settled + 0.56f, fade(Terop2, 1.0f, 0.26f).from(0.0f).linear())
        .at(settled + 0.56f, moveY(Terop2, -132.0f, 0.26f).linear())
        .at(settled + 0.82f, moveY(Terop2, -137.0f, 0.03f).linear())
        .at(settled + 1.25f, fade(TapMark, 1.0f, 0.23f).from(0.0f).linear())
        .onComplete([this] {
            isPopAnimationNow = false;
            blinkTapMark();
        });
}

float LevelUpPop::dropDigits(Sequence& opening) const {
    float settled = 0.0f;
    for (std::size_t k = 0; k < digitCount; ++k) {
        // Captured by value below, since the callback runs long after this loop has ended. The
        // digit stays hidden until its own start, 0.16 seconds after the one before.
        const Handle<Node> digit = Levels[k]->node();
        const float lag = 0.16f * static_cast<float>(k);
        digit->hide();
        opening.at(0.53f + lag, moveY(digit, 56.5f, 0.13f).linear().onStart([digit] {
            digit->show();
            playSE("FLevelSE");
        }));
        opening.at(0.66f + lag, moveY(digit, 45.5f, 0.13f).linear());
        settled = 0.66f + lag + 0.13f;
    }
    return settled;
}

void LevelUpPop::blinkTapMark() {
    // Kept in a member because it loops forever; onClosing kills it through tapAnimeSeq.
    tapAnimeSeq = Sequence(*this)
                      .append(fade(TapMark, 0.3f, 0.6f).from(1.0f).linear())
                      .append(fade(TapMark, 1.0f, 0.6f).linear())
                      .wait(0.4f)
                      .loopForever();
}

} // namespace kelp
