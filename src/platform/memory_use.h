#pragma once

#include <cstdint>

namespace kelp {

// What the process has taken from the heap and not given back.
std::int64_t allocatedBytes();

} // namespace kelp
