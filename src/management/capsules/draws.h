#pragma once

#include <optional>
#include <vector>

// What comes out of the two capsule machines. Nothing here changes the status.
namespace kelp {

// In the order of the capsule window's result pictures.
enum class MiniPrize { Ticket, HeartCoins, GoldenRod };

// For a draw from 0 to 1.
MiniPrize miniPrizeFor(float draw);

struct DxPrize {
    enum class Kind { Animal, Theme };

    Kind kind;
    // A main-tank animal, owned or not, or a position in Pro::themeDatas.
    int id;
};

// Call it before the play is counted. Empty if the tables leave nothing to draw from.
std::optional<DxPrize> drawDxPrize(const std::vector<int>& themesLeft);

} // namespace kelp
