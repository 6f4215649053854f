#include "platform/memory_use.h"

#include <malloc.h>

namespace kelp {

std::int64_t allocatedBytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the heap, and counted apart.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

} // namespace kelp
