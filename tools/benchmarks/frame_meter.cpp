/*
 * Runs a Driver frame by frame and keeps sums, maxima and the slowest frame, from which the report
 * methods make their rows. Successive runs add up and nothing resets them, so separate figures
 * need separate meters. The means divide by frames_, so run has to come before a report.
 */
#include "benchmarks/frame_meter.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace kelp {

FrameMeter& FrameMeter::run(int frames) {
    for (int i = 0; i < frames; ++i, ++frames_) {
        const double cpuBefore = cpuMilliseconds(), threadBefore = threadMilliseconds();
        Driver::Timing timing = game_.bench(1);
        // Has to precede the exchange below, which gives charged_ to this frame and leaves 0 for
        // the next: after charge(12), a frame of 8 ms counts as 20.
        mostThreadCpu_ = std::max(mostThreadCpu_, threadMilliseconds() - threadBefore + charged_);
        timing.stepMilliseconds += charged_;
        timing.frameMilliseconds += std::exchange(charged_, 0);
        const double cpu = cpuMilliseconds() - cpuBefore;
        stepSum_ += timing.stepMilliseconds;
        frameSum_ += timing.frameMilliseconds;
        cpuSum_ += cpu;
        pixelSum_ += engine().service<Renderer>().texturedPixels();
        mostDrawCalls_ = std::max(mostDrawCalls_, timing.drawCalls);
        // The whole timing is kept, so the step reported with the worst frame is that frame's own.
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
    // Goes straight to the input, since Driver::release would also step the game, and that step
    // would escape the figures.
    input().release();
    return run(frames);
}

void FrameMeter::reportMean(std::string_view subject) const {
    report(subject, budget::frame, frameSum_ / frames_,
           fmt::format("worst {:.1f} ms; {}", worst_.frameMilliseconds, describeWork()));
}

void FrameMeter::reportWorst(std::string_view subject, const Budget& budget) const {
    report(subject, budget, worst_.frameMilliseconds,
           fmt::format("its step {:.1f} ms; mean {:.1f} ms; {}", worst_.stepMilliseconds, frameSum_ / frames_,
                       describeWork()));
}

std::string FrameMeter::describeWork() const {
    return fmt::format("CPU {:.1f} ms (main thread at most {:.1f}), {:.2f} Mpx, {} calls", cpuSum_ / frames_,
                       mostThreadCpu_, pixelSum_ / frames_ / 1e6, mostDrawCalls_);
}

} // namespace kelp
