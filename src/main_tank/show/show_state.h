#pragma once

#include <array>

namespace kelp {

enum class SHOW_STATE {
    // 5 to 15 minutes after a show.
    WAIT_NON_AD = 0,
    // 15 to 60 minutes after it: the sign counts down and offers a video.
    WAIT = 1,
    AVAIL = 2,
    SHOWING = 3,
    // The result is on the screen.
    END = 4,
    // The first 5 minutes after a show.
    EFFECTIVE = 5,
    // The main tank has no animal yet.
    DISABLE = 6,
};

// The scores that end the gauge's three segments, and that each earn a better grade.
inline constexpr std::array<int, 3> pointThres{5000, 10000, 15000};

} // namespace kelp
