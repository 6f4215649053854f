#pragma once

namespace kelp {

// Turns real time into a number of fixed logic steps for each picture, and loses none of it.
class StepPacer {
public:
    // Adds the real time since the last call and gives the steps to run now.
    int stepsFor(double seconds);
    double secondsUntilNextStep() const;

private:
    double owed = 0; // in steps
};

} // namespace kelp
