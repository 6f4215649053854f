#include "benchmarks/frame_meter.h"

#include "engine/input/input.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace kelp {

FrameMeter& FrameMeter::run(int frames) {
    for (int i = 0; i < frames; ++i, ++frames_) {
        const double cpuBefore = cpuMilliseconds();
        Driver::Timing timing = game_.bench(1);
        timing.stepMilliseconds += charged_;
        timing.frameMilliseconds += std::exchange(charged_, 0);
        const double cpu = cpuMilliseconds() - cpuBefore;
        stepSum_ += timing.stepMilliseconds;
        frameSum_ += timing.frameMilliseconds;
        cpuSum_ += cpu;
        mostCpu_ = std::max(mostCpu_, cpu);
        mostDrawCalls_ = std::max(mostDrawCalls_, timing.drawCalls);
        if (timing.frameMilliseconds > worst_.frameMilliseconds)
            worst_ = timing;
    }
    return *this;
}

FrameMeter& FrameMeter::charge(double milliseconds) {
    charged_ += milliseconds;
    return *this;
}

FrameMeter& FrameMeter::tap(Vec2 point, int frames) {
    game_.press(point);
    game_.step();
    input().release();
    return run(frames);
}

void FrameMeter::reportMean(std::string_view subject) const {
    report(subject, budget::frame, frameSum_ / frames_,
           fmt::format("CPU {:.1f} ms; worst frame {:.1f} ms; {} calls", cpuSum_ / frames_, worst_.frameMilliseconds,
                       mostDrawCalls_));
}

void FrameMeter::reportWorst(std::string_view subject, const Budget& budget) const {
    report(subject, budget, worst_.frameMilliseconds,
           fmt::format("its step {:.1f} ms; mean frame {:.1f} ms; CPU {:.1f} ms, at most {:.1f}; {} calls",
                       worst_.stepMilliseconds, frameSum_ / frames_, cpuSum_ / frames_, mostCpu_, mostDrawCalls_));
}

} // namespace kelp
