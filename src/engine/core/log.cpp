#include "engine/core/log.h"

#include "engine/core/error.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <new>
#include <unistd.h>
#include <utility>

namespace kelp {

namespace {

// A hook that fails does so on every frame, and the real game never collects the list.
constexpr std::size_t mostFailuresKept = 100;

bool isDebugLoggingOn = false;
LogCapture* capture = nullptr;
std::vector<std::string> failures;

} // namespace

void setDebugLogging(bool isOn) {
    isDebugLoggingOn = isOn;
}

bool wantsDebugLines() {
    return isDebugLoggingOn || capture;
}

void writeLog(LogLevel level, std::string_view line) {
    if (capture) {
        capture->lines.emplace_back(line);
        return;
    }
    if (level == LogLevel::Debug && !isDebugLoggingOn)
        return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    writeLine(fmt::format("{}{}", prefix, line));
}

void writeLine(std::string_view line) {
    const int callersError = errno;
    std::string text(line);
    text += '\n';
    // A pipe without a reader would end the process with SIGPIPE. Blocked, the signal only waits, and the write fails
    // with EPIPE instead; the waiting signal is then taken back, unless someone else's was already waiting.
    sigset_t brokenPipe;
    sigset_t before;
    sigset_t waiting;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    sigpending(&waiting);
    const bool wasWaiting = sigismember(&waiting, SIGPIPE) == 1;
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t count = write(STDERR_FILENO, rest.data(), rest.size());
        if (count > 0)
            rest.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    if (!rest.empty() && errno == EPIPE && !wasWaiting) {
        const timespec noWait{};
        sigtimedwait(&brokenPipe, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = callersError;
}

void reportFailure(std::string message) {
    if (std::ranges::find(failures, message) != failures.end())
        return;
    writeLog(LogLevel::Error, message);
    if (failures.size() < mostFailuresKept)
        failures.push_back(std::move(message));
}

std::vector<std::string> takeFailures() {
    return std::exchange(failures, {});
}

LogCapture::LogCapture() : outer_(std::exchange(capture, this)) {}

LogCapture::~LogCapture() {
    capture = outer_;
}

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void detail::reportCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        reportFailure(fmt::format("{}: {}", where, error.what()));
    }
}

} // namespace kelp
