#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic that the status's files share.
namespace kelp {

// A stored number can be anything, so sums with one stop at the limits of their type.
template <class T>
T saturatingAdd(T left, T right) {
    T sum;
    if (__builtin_add_overflow(left, right, &sum))
        return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

// Negative if the clock has been set back.
inline std::int64_t millisecondsBetween(std::int64_t from, std::int64_t to) {
    return saturatingAdd(to, -std::max(from, -std::numeric_limits<std::int64_t>::max()));
}

// Ranks are groups of ten kinds.
constexpr int rankOfKind(int kind) {
    return (kind + 9) / 10;
}
constexpr int firstKindOfRank(int rank) {
    return rank * 10 - 9;
}
constexpr int lastKindOfRank(int rank) {
    return rank * 10;
}

} // namespace kelp
