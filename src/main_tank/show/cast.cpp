/*
 * Draws the performers of one show from the animals the player owns. Main-tank animals supply the
 * lead and the guest, and small-tank animals, less the excluded ones, supply the rows, rings and
 * riders.
 */
#include "main_tank/show/cast.h"

#include "engine/core/random.h"
#include "main_tank/owned_animals.h"

#include <algorithm>

namespace kelp {

namespace {

// The humpback never leads; it is the guest.
constexpr int whale = 8;

// Searched by bisection, like mList below, so both must stay ascending.
constexpr int neverCast[] = {8, 48, 53, 64, 82, 87, 90, 95, 132, 176, 196};

constexpr int mList[] = {4,   7,   8,   18,  19,  20,  22,  25,  27,  31,  33,  35,  38,  39,  40,  42,  46,
                         48,  49,  53,  54,  56,  59,  60,  61,  64,  67,  69,  70,  73,  74,  79,  82,  83,
                         84,  86,  87,  90,  91,  94,  95,  96,  98,  99,  100, 107, 108, 109, 118, 120, 121,
                         123, 125, 126, 128, 133, 137, 138, 140, 151, 154, 155, 156, 158, 160, 161, 167, 169,
                         175, 177, 178, 181, 182, 184, 185, 187, 189, 191, 192, 193, 194, 197, 198, 199, 200};

// Falls back to animal 1, so a role is filled even if the player owns nothing suitable.
int drawFrom(const std::vector<int>& pool) {
    return pool.empty() ? 1 : randomEntry(pool);
}

} // namespace

bool ShowCast::isMedium(int animal) {
    return std::ranges::binary_search(mList, animal);
}

ShowCast ShowCast::draw() {
    ShowCast cast;
    std::vector<int> leads = ownedMainAnimals();
    // The erase stands first so that it runs whatever the random draw gives. An owned humpback
    // thus leaves the leads even in a show where it does not appear as guest.
    cast.hasWhale = std::erase(leads, whale) > 0 && randomFloat() > 0.8f;
    cast.mainIndex = drawFrom(leads);

    std::vector<int> all = ownedSmallAnimals();
    std::erase_if(all, [](int animal) { return std::ranges::binary_search(neverCast, animal); });
    std::vector<int> small, medium;
    for (const int animal : all)
        (isMedium(animal) ? medium : small).push_back(animal);

    for (int& row : cast.rows)
        row = drawFrom(all);
    for (int& ring : cast.rings)
        ring = drawFrom(small);
    // Riders have no fallback: without a medium animal they stay empty.
    if (!medium.empty())
        cast.riders = drawFrom(medium);
    return cast;
}

} // namespace kelp
