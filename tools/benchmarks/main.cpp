#include "benchmarks/desktop_benchmark.h"
#include "benchmarks/scenario.h"
#include "engine/core/log.h"
#include "engine/core/standard_streams.h"
#include "platform/memory_use.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace kelp {
namespace {

std::map<std::string, Scenario::Run>& scenarios() {
    static std::map<std::string, Scenario::Run> all;
    return all;
}

void run(const std::string& name, const Scenario::Run& scenario) {
    try {
        scenario(name);
    } catch (const std::exception& error) {
        reportUnmeasured(name, error.what());
    }
    if (const std::vector<std::string> failures = takeFailures(); !failures.empty())
        reportUnmeasured(name, failures.front());
}

} // namespace

Scenario::Scenario(std::string name, Run run) {
    scenarios().emplace(std::move(name), std::move(run));
}

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

double millisecondsEach(int calls, const std::function<void()>& call) {
    const double start = wallMilliseconds();
    for (int i = 0; i < calls; ++i)
        call();
    return (wallMilliseconds() - start) / calls;
}

} // namespace kelp

// kelpwick-bench [TEXT...] runs the scenarios whose names contain one of the texts, or all, and fails if a figure
// misses.
int main(int argc, char** argv) {
    using namespace kelp;
    prepareStandardStreams();
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    if (!wanted.empty() && wanted.front() == desktopProbeOption)
        return runDesktopProbe();

    returnLargeBlocksWhenFreed();
    printTableHead();
    for (const auto& [name, scenario] : scenarios())
        if (wanted.empty() ||
            std::ranges::any_of(wanted, [&](const auto& text) { return name.find(text) != name.npos; }))
            run(name, scenario);
    const bool isEveryFigureMet = printTableFoot();
    return hasStdoutTakenEverything() && isEveryFigureMet ? 0 : 1;
}
