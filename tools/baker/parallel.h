#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace kelp::baker {

// Calls work(0) to work(count - 1) on a few threads, and passes on a failure. The build runs several bakers at once, so
// none takes every core.
template <class Work>
void inParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace kelp::baker
