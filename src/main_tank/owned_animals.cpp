/*
 * Lists owned animals by asking the status for the stock of each id in turn.
 */
#include "main_tank/owned_animals.h"

#include "data/game_constants.h"
#include "data/status_manager.h"

namespace kelp {

namespace {

// Ids run from 1 to lastId inclusive, and a stock of zero leaves the id out. Counting upwards is
// what keeps the result ascending.
std::vector<int> owned(int lastId, int (StatusManager::*stockOf)(int) const) {
    std::vector<int> ids;
    for (int id = 1; id <= lastId; ++id)
        if ((StatusManager::Instance().*stockOf)(id) > 0)
            ids.push_back(id);
    return ids;
}

} // namespace

std::vector<int> ownedMainAnimals() {
    return owned(GameConstants::BFISH_NUM, &StatusManager::getBCharStock);
}

std::vector<int> ownedSmallAnimals() {
    return owned(GameConstants::FISH_NUM, &StatusManager::getCharStock);
}

} // namespace kelp
