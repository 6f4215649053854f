/*
 * Draws memory and frame figures over the screen and keeps them up to date. Each overlay call
 * measures the frame time; if the display is on, sample() reads the allocated bytes and text()
 * formats the results. A fall in the allocated bytes counts as a collection.
 */
#include "frame/legacy/stats.h"

#include "engine/core/log.h"
#include "engine/render/overlay.h"

#include <algorithm>
#include <chrono>

namespace kelp::legacy {

namespace {

constexpr double samplingSeconds = 0.3;

double realSeconds() {
    // The steady clock does not jump when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / 1'000'000.0;
}

double framesPerSecond(double frameTime) {
    // A frame of 0.02 seconds gives 50; a frame time of 0 gives 0 instead of a division by zero.
    return frameTime > 0.0 ? 1.0 / frameTime : 0.0;
}

} // namespace

void Stats::onFirstFrame() {
    node().setScale(2.0f);
    // Starts both clocks now, so the first intervals are not counted from the clock's own zero.
    lastFrame = lastCollect = realSeconds();
}

void Stats::onOverlay(Overlay& overlay) {
    const double now = realSeconds();
    // Runs even while the display is off, so that the first frame after switching it on is not
    // measured as one long frame.
    frameTime = now - std::exchange(lastFrame, now);
    if (!show)
        return;
    sample();
    overlay.box({5.0f, 5.0f, 310.0f, showFPS ? 96.0f : 80.0f}, "");
    overlay.label({10.0f, 5.0f, 1000.0f, 200.0f}, text());
}

void Stats::sample() {
    const std::int64_t before = std::exchange(allocMem, readAllocatedBytes());
    // From 50 MB down to 20 MB, collectAlloc becomes 50 MB and delta the time since the fall
    // before. lastFrame already holds the present time here.
    if (allocMem < before) {
        delta = lastFrame - std::exchange(lastCollect, lastFrame);
        lastDeltaTime = frameTime;
        collectAlloc = before;
    }
    peakAlloc = std::max(peakAlloc, allocMem);
    // The rate is the growth between two samples more than 0.3 seconds apart, not divided by the
    // time. After a fall the old rate stays.
    if (lastFrame - lastAllocSet > samplingSeconds) {
        if (allocMem >= lastAllocMemory)
            allocRate = allocMem - lastAllocMemory;
        lastAllocMemory = allocMem;
        lastAllocSet = lastFrame;
    }
}

std::string Stats::text() const {
    std::string lines = fmt::format("Currently allocated\t\t\t{:.0f}mb\n"
                                    "Peak allocated\t\t\t\t{:.0f}mb (last\tcollect {:.0f} mb)\n"
                                    "Allocation rate\t\t\t\t{:.1f}mb\n"
                                    "Collection frequency\t\t{:.2f}s\n"
                                    "Last collect delta\t\t\t{:.3f}s ({:.1f} fps)",
                                    megabytes(allocMem), megabytes(peakAlloc), megabytes(collectAlloc),
                                    megabytes(allocRate), delta, lastDeltaTime, framesPerSecond(lastDeltaTime));
    if (showFPS)
        lines += fmt::format("\n{:.1f} fps", framesPerSecond(frameTime));
    return lines;
}

} // namespace kelp::legacy
