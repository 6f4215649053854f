#pragma once

#include <vector>

namespace kelp {

// The ids of the kinds that the player has, ascending.
std::vector<int> ownedMainAnimals();
std::vector<int> ownedSmallAnimals();

} // namespace kelp
