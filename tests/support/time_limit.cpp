#include "support/time_limit.h"

#include <condition_variable>
#include <cstdlib>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace kelp {
namespace {

using Clock = std::chrono::steady_clock;

#if __has_feature(address_sanitizer)
constexpr int slowdown = 5;
#else
constexpr int slowdown = 1;
#endif

// The longest test takes some 25 s on a busy machine.
constexpr std::chrono::seconds anyTest{300};

// Watches the deadline of the running test from a thread of its own, since the test's own thread may be the one that
// waits.
class Watchdog : public testing::EmptyTestEventListener {
public:
    Watchdog() : thread([this] { watch(); }) {}
    ~Watchdog() override {
        {
            const std::lock_guard lock(mutex);
            isEnding = true;
        }
        changed.notify_one();
        thread.join();
    }

    // A deadline of Clock::time_point::max() is none.
    Clock::time_point setDeadline(Clock::time_point deadline) {
        const std::lock_guard lock(mutex);
        const auto before = std::exchange(this->deadline, deadline);
        changed.notify_one();
        return before;
    }

    void OnTestStart(const testing::TestInfo& test) override {
        {
            const std::lock_guard lock(mutex);
            name = fmt::format("{}.{}", test.test_suite_name(), test.name());
        }
        setDeadline(Clock::now() + anyTest * slowdown);
    }
    void OnTestEnd(const testing::TestInfo&) override { setDeadline(Clock::time_point::max()); }

private:
    void watch() {
        std::unique_lock lock(mutex);
        while (!isEnding) {
            if (deadline == Clock::time_point::max())
                changed.wait(lock);
            else if (changed.wait_until(lock, deadline) == std::cv_status::timeout && Clock::now() >= deadline)
                stop();
        }
    }

    [[noreturn]] void stop() const {
        const std::string sentence = fmt::format(
            "\n{} has run past its time limit, so it is taken to wait for ever, on a pipe or a lock perhaps; the test "
            "program stops here.\n",
            name);
        // The test's thread may hold any lock, so neither gtest nor the standard streams may be asked to write.
        std::ignore = write(STDERR_FILENO, sentence.data(), sentence.size());
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::string name = "The test program";
    Clock::time_point deadline = Clock::time_point::max();
    bool isEnding = false;
    std::thread thread;
};

Watchdog* watchdog = nullptr;

} // namespace

TimeLimit::TimeLimit(std::chrono::seconds limit)
    : before(watchdog ? watchdog->setDeadline(Clock::now() + limit * slowdown) : Clock::time_point::max()) {}

TimeLimit::~TimeLimit() {
    if (watchdog)
        watchdog->setDeadline(before);
}

void startTimeLimits() {
    // gtest owns the listener from here on and deletes it at the end.
    watchdog = new Watchdog;
    testing::UnitTest::GetInstance()->listeners().Append(watchdog);
}

} // namespace kelp
