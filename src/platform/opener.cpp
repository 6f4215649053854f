/*
 * Hands addresses to xdg-open in a child process and gives the outcome as a shared future.
 * openFile() turns a path into a file address and goes through openAddress(), which records the
 * address instead while an OpenedAddresses lives. A detached thread waits for each child, so the
 * caller does not.
 */
#include "platform/opener.h"

#include "engine/core/log.h"
#include "engine/core/standard_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kelp {
namespace {

// The innermost living OpenedAddresses, or null when addresses are really opened.
OpenedAddresses* collector = nullptr;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigitOr(char c, std::string_view others) {
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

// Starting with a scheme also keeps the opener from taking the text for an option or a path.
bool isAddress(const std::string& text) {
    const auto schemeEnd = std::ranges::find_if_not(text, [](char c) { return isLetterOrDigitOr(c, "+-."); });
    return isLetter(text[0]) && schemeEnd != text.end() && *schemeEnd == ':' &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

Opening ended(bool wentWell) {
    std::promise<bool> outcome;
    outcome.set_value(wentWell);
    return Opening(outcome.get_future().share());
}

} // namespace

Opening openAddress(const std::string& address) {
    if (!isAddress(address))
        return ended(false);
    if (collector) {
        collector->list.push_back(address);
        return ended(!collector->failsToOpen);
    }
    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const SpawnFiles files;
    const SpawnAttributes attributes;
    // posix_spawnp returns its error number rather than leaving it in errno.
    if (const int error = posix_spawnp(&child, program.c_str(), files.get(), attributes.get(), arguments, environ)) {
        writeLine(
            fmt::format("The address cannot be opened because xdg-open does not start ({}).", std::strerror(error)));
        return ended(false);
    }
    std::promise<bool> outcome;
    // The future must be taken before the promise moves into the thread.
    Opening opening(outcome.get_future().share());
    // The opener may live as long as the browser that it starts.
    std::thread([child, outcome = std::move(outcome)]() mutable {
        int status = 0;
        pid_t waited = 0;
        // A signal may interrupt the wait. Waiting to the end also keeps the child from staying
        // behind as a zombie.
        do
            waited = waitpid(child, &status, 0);
        while (waited == -1 && errno == EINTR);
        // A failed wait, a child killed by a signal and a non-zero exit all count as failure.
        outcome.set_value(waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return opening;
}

Opening openFile(const std::filesystem::path& path) {
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(path).string())
        address += isLetterOrDigitOr(c, "/-._~") ? std::string(1, c) : fmt::format("%{:02X}", std::uint8_t(c));
    return openAddress(address);
}

OpenedAddresses::OpenedAddresses() : outer(std::exchange(collector, this)) {}

OpenedAddresses::~OpenedAddresses() {
    // Nested collectors must end in the reverse order of their making, or this brings back the
    // wrong one.
    collector = outer;
}

} // namespace kelp
