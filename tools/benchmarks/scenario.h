#pragma once

#include "benchmarks/figures.h"

#include <functional>

namespace kelp {

// Something to measure, which reports its own figures under the name that it is given, and throws if the game did not
// do what was to be measured. Defining one at namespace scope adds it to the run.
struct Scenario {
    using Run = std::function<void(const std::string& name)>;

    Scenario(std::string name, Run run);
};

void require(bool holds, const char* otherwise);

// The mean time of a call.
double millisecondsEach(int calls, const std::function<void()>& call);

} // namespace kelp
