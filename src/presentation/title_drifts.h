#pragma once

#include "engine/core/math.h"

#include <array>
#include <vector>

// The paths of the title's bubbles and glints. Times are seconds from the start of a loop.
namespace kelp::title {

// Nearly everything on the title repeats in this time.
inline constexpr float period = 14.25f;

template <class Value>
struct Step {
    float begin;
    float end;
    Value target;
};

struct Drift {
    std::vector<Step<Vec2>> moves;
    std::vector<Step<float>> fades;
    float loopLength = period;
};

extern const std::array<Drift, 23> bubbleDrifts;
extern const std::array<Drift, 5> glintDrifts;

} // namespace kelp::title
