#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace kelp {

// The running game's random source. The same seed gives the same draws with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next();

private:
    std::uint64_t state_;
};

// Both ends are possible.
int randomInt(int lowest, int highest);
// In [0, count); 0 when there is nothing to choose from.
int randomBelow(int count);
// Both ends are possible.
float randomFloat(float lowest = 0.0f, float highest = 1.0f);
bool coinFlip();

template <class List>
const auto& randomEntry(const List& list) {
    if (std::empty(list))
        throw std::out_of_range("a random entry of an empty list");
    return std::begin(list)[randomBelow(static_cast<int>(std::size(list)))];
}

} // namespace kelp
