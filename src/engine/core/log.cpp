#include "engine/core/log.h"

#include "engine/core/error.h"

#include <algorithm>
#include <cstdio>
#include <new>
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
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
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
