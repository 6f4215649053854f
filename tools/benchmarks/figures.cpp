/*
 * Prints the table of benchmark figures and keeps the clocks that they are measured with. Rows go
 * through printRow, which counts them and the misses in two plain variables, so reports should
 * come from one thread; printTableFoot reads the counts at the end.
 */
#include "benchmarks/figures.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/core.h>

namespace kelp {
namespace {

constexpr const char* columns = "{:<40} {:<20} {:>11} {:>8}  {:<6} {:>4}  {}\n";

int rows = 0, misses = 0;

void printRow(std::string_view subject, std::string_view figure, std::string_view value, std::string_view limit,
              bool isMet, std::string_view note) {
    double load = 0;
    // The load over the last minute helps to tell a slow build from a busy machine. It stays 0 if
    // the system gives none.
    getloadavg(&load, 1);
    fmt::print(columns, subject, figure, value, limit, isMet ? "ok" : "MISSED", fmt::format("{:.1f}", load), note);
    // Shows each row at once, even when the output goes to a pipe.
    std::fflush(stdout);
    ++rows;
    misses += isMet ? 0 : 1;
}

} // namespace

void report(std::string_view subject, const Budget& budget, double value, std::string_view note) {
    // Counts have no unit and no decimals; otherwise 0.25 prints as 0.250 and 12.34 as 12.3. The
    // comparison below uses the unrounded value, and a value equal to the limit passes.
    const int decimals = budget.unit.empty() ? 0 : value < 1 ? 3 : 1;
    printRow(subject, budget.figure, fmt::format("{:.{}f} {:<2}", value, decimals, budget.unit),
             fmt::format("{} {:<2}", budget.limit, budget.unit), value <= budget.limit, note);
}

// Counts as a miss, so a figure that could not be taken fails the run.
void reportUnmeasured(std::string_view subject, std::string_view reason) {
    printRow(subject, "not measured", "", "", false, reason);
}

void printTableHead() {
    fmt::print(columns, "", "figure", "measured", "budget", "", "load", "");
}

bool printTableFoot() {
    fmt::print("\n{} of {} figures missed.\n", misses, rows);
    return misses == 0;
}

// Covers all threads of the process, whereas threadMilliseconds counts only the calling one.
double cpuMilliseconds() {
    return double(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace kelp
