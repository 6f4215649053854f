#pragma once

#include <array>
#include <optional>

namespace kelp {

// Who appears in one performance.
struct ShowCast {
    // Draws from the player's animals. The same one may get several roles.
    static ShowCast draw();
    // Whether a small-tank animal appears alone as a medium fish, and not in a group of small ones.
    static bool isMedium(int animal);

    // The lead, a main-tank animal.
    int mainIndex = 1;
    bool hasWhale = false;
    // Small-tank animals: the top, middle and bottom row of the parade, and the two rings and the bubble riders of the
    // carousel.
    std::array<int, 3> rows{};
    std::array<int, 2> rings{};
    std::optional<int> riders;
};

} // namespace kelp
