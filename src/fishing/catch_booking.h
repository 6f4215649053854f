#pragma once

#include <vector>

namespace kelp {

// Whether the player has at least one of this animal.
bool isOwned(int animal);

// Enters one cast in the status: stock, records, the next stage's offer and the experience, but not the levels that it
// may earn. It can be brought up to date while animals still bite, and enters nothing twice.
class CastBooking {
public:
    // `levelsAbove` is how far the player's own level exceeds the stage's.
    void book(int stageNo, const std::vector<int>& hits, int levelsAbove);

    // The kinds that the player did not own before.
    std::vector<int> newList;
    // In centimetres, one for each hit.
    std::vector<int> sizes;

private:
    void bookAnimal(int stageNo, int animal);

    bool isCastCounted = false;
};

} // namespace kelp
