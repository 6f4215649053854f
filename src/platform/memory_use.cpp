#include "platform/memory_use.h"

#include <malloc.h>

namespace kelp {

std::int64_t allocatedBytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the heap, and counted apart.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

// Left to itself the allocator raises this threshold to the largest block freed so far, and such blocks then leave
// holes in the heap that it cannot give back.
void returnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

} // namespace kelp
