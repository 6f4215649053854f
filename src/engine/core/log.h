#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelp {

enum class LogLevel { Debug, Warning, Error };

// Debug lines are dropped unless this is on. Warnings and errors always reach stderr.
void setDebugLogging(bool isOn);
bool wantsDebugLines();
void writeLog(LogLevel level, std::string_view line);

// Writes the line and a line break to stderr as they stand, for a sentence meant for the player rather than the log;
// the log writes through it too. A line that cannot be written, to a full disk or to a pipe that nobody reads, is
// dropped: no message is worth stopping the game for.
void writeLine(std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (wantsDebugLines())
        writeLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For trouble that the code expects and handles, such as a full disk.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// For a fault of our own: an exception out of a hook, a missing sprite. The game logs it and goes on; tests and the
// driver collect these with takeFailures() and fail.
void reportFailure(std::string message);
std::vector<std::string> takeFailures();

// While one lives, lines of every level go to it instead of stderr.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    // How many lines contain `text`.
    int count(std::string_view text) const;

    std::vector<std::string> lines;

private:
    LogCapture* outer_;
};

namespace detail {
// Call inside a catch block. Lets a FatalError through, and a failed allocation, after which nothing can be trusted to
// work; reports anything else as a failure at `where`.
void reportCurrentException(std::string_view where);
} // namespace detail

} // namespace kelp
