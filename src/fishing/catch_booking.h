#pragma once

#include <vector>

namespace kelp {

struct BookedCatch {
    // The kinds that the player did not own before.
    std::vector<int> newAnimals;
    // In centimetres, one for each hit.
    std::vector<int> sizes;
};

// Enters one cast in the status: stock, records, the next stage's offer and the experience, but not the levels that it
// may earn. `levelsAbove` is how far the player's own level exceeds the stage's.
BookedCatch bookCast(int stageNo, const std::vector<int>& hits, int levelsAbove);

} // namespace kelp
