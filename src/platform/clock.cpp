/*
 * Tells local time from the system or, while one lives, from the newest SimulatedClock. The clocks
 * form a stack through one shared pointer: each keeps the clock it displaced and puts it back on
 * destruction, so they must be destroyed in reverse order of creation.
 */
#include "platform/clock.h"

#include <ctime>
#include <utility>

namespace kelp {

using namespace std::chrono;

namespace {
const SimulatedClock* simulated = nullptr;
}

LocalTime localNow() {
    if (simulated)
        return simulated->now();
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    tzset();
    localtime_r(&time, &local);
    // The offset includes summer time: 12:00 UTC with tm_gmtoff at 3600 becomes 13:00.
    return LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

bool isClockSimulated() {
    return simulated != nullptr;
}

SimulatedClock::SimulatedClock(LocalTime start) : start(start), outer(std::exchange(simulated, this)) {}

SimulatedClock::~SimulatedClock() {
    simulated = outer;
}

void SimulatedClock::advance(duration<double> span) {
    elapsed += span;
}

LocalTime SimulatedClock::now() const {
    return start + round<milliseconds>(elapsed);
}

std::optional<LocalTime> parseLocalTime(const char* text) {
    std::tm fields{};
    const char* end = strptime(text, "%Y-%m-%dT%H:%M:%S", &fields);
    if (!end || *end)
        return std::nullopt;
    const auto date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // strptime() takes any day from 1 to 31, so 2030-02-30 gets this far.
    if (!date.ok())
        return std::nullopt;
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

} // namespace kelp
