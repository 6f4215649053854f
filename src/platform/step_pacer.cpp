#include "platform/step_pacer.h"

#include <algorithm>

namespace kelp {
namespace {

constexpr double stepsPerSecond = 60;
// A step may run this much of a step early or late. Without the play, a 60 Hz screen whose frames fall near the
// boundary would get none and two steps in turn, and motion would stutter.
constexpr double play = 0.25;
// Catching up is spread out, so that the window goes on answering. A desktop may slow a window that is out of sight to
// one picture a second, and the game must keep up with that.
constexpr int mostStepsToAPicture = 120;

} // namespace

int StepPacer::stepsFor(double seconds) {
    owed += seconds * stepsPerSecond;
    const int steps = owed < 1 - play ? 0 : int(std::clamp(owed - play, 1.0, double(mostStepsToAPicture)));
    owed -= steps;
    return steps;
}

double StepPacer::secondsUntilNextStep() const {
    return std::max(1 - owed, 0.0) / stepsPerSecond;
}

} // namespace kelp
