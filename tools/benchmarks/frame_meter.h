#pragma once

#include "benchmarks/figures.h"
#include "drive/driver.h"

namespace kelp {

// Steps and draws a game, and sums up what the frames cost.
class FrameMeter {
public:
    explicit FrameMeter(Driver& game) : game_(game) {}

    FrameMeter& run(int frames);
    // Counts work that was done between steps into the next frame.
    FrameMeter& charge(double milliseconds);
    // The touch goes down unmeasured. The frames begin with its release, which is what a button answers.
    FrameMeter& tap(Vec2 point, int frames);

    void reportMean(std::string_view subject) const;
    void reportWorst(std::string_view subject, const Budget& budget = budget::worstFrame) const;

    double meanStep() const { return stepSum_ / frames_; }
    int mostDrawCalls() const { return mostDrawCalls_; }

private:
    std::string describeWork() const;

    Driver& game_;
    double charged_ = 0;
    int frames_ = 0;
    double stepSum_ = 0, frameSum_ = 0, cpuSum_ = 0, pixelSum_ = 0;
    int mostDrawCalls_ = 0;
    Driver::Timing worst_{};
    double mostThreadCpu_ = 0;
};

} // namespace kelp
