#pragma once

#include <chrono>

namespace kelp {

// Every test has a time limit, past which the test program stops with a sentence that names the test: one that waits
// for ever, on a pipe or a lock, would otherwise hold up the whole run. A test that can meet such a wait makes its own
// limit a short one while a TimeLimit lives. Limits are stretched under the sanitizers, which slow everything down.
class TimeLimit {
public:
    explicit TimeLimit(std::chrono::seconds limit);
    ~TimeLimit();
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

private:
    std::chrono::steady_clock::time_point before;
};

// Sets every test's limit going; the main of the test programs does.
void startTimeLimits();

} // namespace kelp
