/*
 * Holds the generator and the helpers that draw from the running engine's one sequence, so an
 * added or dropped draw shifts those after it.
 */
#include "engine/core/random.h"

#include "engine/engine.h"

namespace kelp {

// SplitMix64.
std::uint32_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int randomInt(int lowest, int highest) {
    return lowest + randomBelow(highest - lowest + 1);
}

int randomBelow(int count) {
    if (count <= 0)
        return 0;
    // Scales the draw instead of taking a remainder: with a count of 6, a draw of 0x80000000 gives
    // 3.
    return static_cast<int>((engine().random().next() * static_cast<std::uint64_t>(count)) >> 32);
}

float randomFloat(float lowest, float highest) {
    constexpr float largest24Bits = 0xFFFFFF;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return mix(lowest, highest, static_cast<float>(engine().random().next() >> 8) / largest24Bits);
}

bool coinFlip() {
    return randomBelow(2) == 1;
}

} // namespace kelp
