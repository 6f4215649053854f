#pragma once

#include <cstddef>

namespace kelp {

// Lets the process take at most `bytes` more addresses than it holds now. There is no undoing it, so it is for the
// child of a death test.
void leaveMemory(std::size_t bytes);

} // namespace kelp
