/*
 * Collects the scenarios, picks those that the arguments name, and runs them one after another
 * into a single table. Scenario objects register themselves from their constructors before main
 * lists them, and the map keeps them sorted, so their names decide the running order. A scenario
 * that throws or leaves failures behind gets an unmeasured row, and the rest still run.
 */
#include "benchmarks/desktop_benchmark.h"
#include "benchmarks/scenario.h"
#include "engine/core/command_line.h"
#include "engine/core/log.h"
#include "platform/memory_use.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <stdexcept>

namespace kelp {
namespace {

std::map<std::string, Scenario::Run>& scenarios() {
    // A local static is built on first use, so it is there whichever file's scenarios are
    // constructed first. A global map might not be.
    static std::map<std::string, Scenario::Run> all;
    return all;
}

void run(const std::string& name, const Scenario::Run& scenario) {
    try {
        scenario(name);
    } catch (const std::exception& error) {
        reportUnmeasured(name, error.what());
    }
    // Failures are taken after an exception too, so that none is left over to be blamed on the
    // next scenario. Only the first gets a row.
    if (const std::vector<std::string> failures = takeFailures(); !failures.empty())
        reportUnmeasured(name, failures.front());
}

} // namespace

Scenario::Scenario(std::string name, Run run) {
    // Of two scenarios with the same name, emplace keeps the first and drops the second.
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
    // The clock is read just twice, so the cost of reading it is spread over the calls.
    return (wallMilliseconds() - start) / calls;
}

} // namespace kelp

// kelpwick-bench [TEXT...] runs the scenarios whose names contain one of the texts, or all, and fails if a figure
// misses.
int main(int argc, char** argv) {
    using namespace kelp;
    std::string usage = "usage: kelpwick-bench [TEXT...]\n"
                        "Runs the scenarios whose names contain one of the texts, or all of them:";
    for (const auto& [name, scenario] : scenarios())
        usage += "\n    " + name;
    return runTool(argc, argv, usage, [](const std::vector<std::string>& wanted) {
        if (!wanted.empty() && wanted.front() == desktopProbeOption)
            return runDesktopProbe();
        const auto isNamed = [](const std::string& name, const std::string& text) {
            return name.find(text) != name.npos;
        };
        // A text that is no scenario's would print an empty table, which reads as if every figure were met.
        for (const std::string& text : wanted) {
            if (text.starts_with('-'))
                throw unknownOption(text);
            if (std::ranges::none_of(scenarios(), [&](const auto& named) { return isNamed(named.first, text); }))
                throw UsageError(fmt::format("No scenario's name contains {:?}.", text));
        }

        returnLargeBlocksWhenFreed();
        printTableHead();
        for (const auto& [name, scenario] : scenarios())
            if (wanted.empty() || std::ranges::any_of(wanted, [&](const auto& text) { return isNamed(name, text); }))
                run(name, scenario);
        return printTableFoot() ? 0 : 1;
    });
}
