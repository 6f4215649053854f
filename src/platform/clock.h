#pragma once

#include <chrono>
#include <optional>

namespace kelp {

// A reading of the wall clock in the player's time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The local date and time. It follows the system's clock, so it can jump in either direction.
LocalTime localNow();

// While it lives, localNow() reports its time and not the system's. The driver and tests own one.
class SimulatedClock {
public:
    explicit SimulatedClock(LocalTime start);
    ~SimulatedClock();
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;

    // A negative span sets the clock back.
    void advance(std::chrono::duration<double> span);
    LocalTime now() const;

private:
    LocalTime start;
    std::chrono::duration<double> elapsed{};
    const SimulatedClock* outer;
};

// Whether a SimulatedClock is alive.
bool isClockSimulated();

// Reads "2030-01-01T12:00:00"; nothing if the text is not such a moment.
std::optional<LocalTime> parseLocalTime(const char* text);

} // namespace kelp
