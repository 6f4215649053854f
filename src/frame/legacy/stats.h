#pragma once

#include "frame/singleton.h"
#include "platform/memory_use.h"

namespace kelp::legacy {

// A panel of memory figures in the corner of the screen. Nothing collects garbage here, so a "collection" is a frame on
// which the heap has shrunk.
class Stats : public Singleton<Stats> {
public:
    bool show = true;
    bool showFPS = false;
    std::function<std::int64_t()> readAllocatedBytes = allocatedBytes;

protected:
    void onFirstFrame() override;
    void onOverlay(Overlay& overlay) override;

private:
    void sample();
    std::string text() const;

    // Moments and spans in seconds of real time.
    double lastFrame = 0.0;
    double frameTime = 0.0;
    double lastCollect = 0.0;
    double delta = 0.0;
    double lastDeltaTime = 0.0;
    double lastAllocSet = -9999.0;

    // Bytes.
    std::int64_t allocMem = 0;
    std::int64_t peakAlloc = 0;
    std::int64_t collectAlloc = 0;
    std::int64_t allocRate = 0;
    std::int64_t lastAllocMemory = 0;
};

} // namespace kelp::legacy
