/*
 * Turns the pages of address space now in use into bytes, adds the allowance and sets both limits
 * to the sum.
 */
#include "support/memory_limit.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace kelp {

void leaveMemory(std::size_t bytes) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t addresses = pages * sysconf(_SC_PAGESIZE) + bytes;
    const rlimit limit{addresses, addresses};
    setrlimit(RLIMIT_AS, &limit);
}

} // namespace kelp
