#pragma once

#include <cstdint>

namespace kelp {

inline constexpr int stepsPerSecond = 60;
// Logic runs in fixed steps, so this is the length of every frame, in seconds.
inline constexpr float frameSeconds = 1.0f / stepsPerSecond;

// Steps begun since the game started.
std::int64_t frameCount();
// Seconds of those steps. It stands still in the background.
double gameSeconds();
// The wall clock: milliseconds from 1 January 1970 in local time. It runs in the background, and can be set back.
std::int64_t localMilliseconds();

} // namespace kelp
