#pragma once

#include <cstdint>

namespace kelp {

// What the process has taken from the heap and not given back.
std::int64_t allocatedBytes();

// From now on a large block, such as a texture under software GL, goes back to the system when it is freed.
void returnLargeBlocksWhenFreed();

} // namespace kelp
