#pragma once

#include "data/master_data.h"

#include <cstdint>
#include <vector>

namespace kelp::pacing {

// How things stand when a visit ends.
struct Visit {
    int day = 0;
    int hour = 0;
    int stages = 0;
    int kinds = 0;
    int mainKinds = 0;
    int souvenirs = 0;
    int fishingLevel = 0;
    double income = 0.0;
    double peakMoney = 0.0;

    bool hasEveryAnimal() const { return kinds == MasterData::FISH_NUM && mainKinds == MasterData::BFISH_NUM; }
};

struct Habits {
    // One video of each kind a visit: doubled idle earnings, the present, the bus, five rods, two golden ones, and once
    // a day tickets.
    bool watchesVideos = true;
    std::uint64_t seed = 1;
};

// Plays a sensible player, four visits of ten minutes a day, until every animal is owned or `maxDays` have passed.
std::vector<Visit> play(const MasterData& data, Habits habits, int maxDays = 120);

// The longest time between two visits that brought a new animal, stage or souvenir.
int longestLullHours(const std::vector<Visit>& visits);

} // namespace kelp::pacing
