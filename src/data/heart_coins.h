#pragma once

#include <algorithm>
#include <cmath>

namespace kelp {

// What one heart coin is worth. Every open tank raises it by a factor, which shrinks after the 15th, 30th and 50th.
inline int heartCoinUnit(int openTanks, int gameVer) {
    const auto growth = [openTanks](float factor, int after, int upTo) {
        return std::pow(factor, static_cast<float>(std::clamp(openTanks, after, upTo) - after));
    };
    const bool isEarlier = gameVer <= 1;
    return static_cast<int>(2.0f * growth(1.15f, 0, 15) * growth(isEarlier ? 1.15f : 1.12f, 15, 30) *
                            growth(isEarlier ? 1.10f : 1.08f, 30, 50) * growth(isEarlier ? 1.005f : 1.015f, 50, 100));
}

} // namespace kelp
