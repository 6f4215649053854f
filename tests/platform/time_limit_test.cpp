#include "support/temporary_home.h"
#include "support/time_limit.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace kelp {
namespace {

using namespace std::chrono_literals;

// Run by the test below in a program of its own, this one waits for ever on a pipe that nobody writes to.
TEST(TimeLimits, StopATestThatWaitsForEver) {
    if (const char* pipe = std::getenv("KELPWICK_PIPE_TO_WAIT_ON")) {
        const TimeLimit limit{1s};
        open(pipe, O_RDONLY);
        return;
    }
    const TemporaryHome home;
    const auto pipe = home.path() / "pipe", log = home.path() / "log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Whatever the stopped program leaves in its temporary folder goes with this home.
    const auto command = fmt::format("KELPWICK_PIPE_TO_WAIT_ON='{}' TMPDIR='{}' timeout 30 '{}' "
                                     "--gtest_filter=TimeLimits.StopATestThatWaitsForEver 2>'{}' >/dev/null",
                                     pipe.string(), home.path().string(),
                                     std::filesystem::read_symlink("/proc/self/exe").string(), log.string());
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 20);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(readFile(log), testing::HasSubstr("TimeLimits.StopATestThatWaitsForEver has run past its time limit"));
}

} // namespace
} // namespace kelp
