/*
 * Starts a painter process for one address and reads its report on another thread into a future.
 * One socket pair serves as the painter's input and output: ending our sending side asks it to
 * finish early, and the report ends when its side closes. Destruction goes in a fixed order:
 * painter, reading thread, channel.
 */
#include "platform/web/page_load.h"

#include "engine/core/standard_streams.h"
#include "engine/core/time.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/web/web_address.h"

#include <fmt/format.h>

#include <array>
#include <csignal>
#include <istream>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelp {

namespace {

class ChannelBuffer : public std::streambuf {
public:
    explicit ChannelBuffer(int descriptor) : channel(descriptor) {}

private:
    int_type underflow() override {
        // Repeats a read that a signal interrupts. Any other error counts as the end, including
        // that of channel -1 when there is no socket pair.
        const auto count = TEMP_FAILURE_RETRY(read(channel, bytes.data(), bytes.size()));
        if (count <= 0)
            return traits_type::eof();
        setg(bytes.data(), bytes.data(), bytes.data() + count);
        // to_int_type() keeps a pixel byte of 255 from being taken for the end.
        return traits_type::to_int_type(bytes.front());
    }

    int channel;
    std::array<char, 1 << 16> bytes;
};

PageResult readReport(int channel) {
    ChannelBuffer buffer(channel);
    std::istream in(&buffer);
    return PageResult::read(in);
}

pid_t startPainter(const std::string& address, Vec2 viewport, int channel) {
    // `arguments` points into these strings, so they must stay in place until the spawn. The
    // painter expects this order.
    std::array<std::string, 5> words{programFolder() / "kelpwick-page", address, fmt::to_string(viewport.x),
                                     fmt::to_string(viewport.y), assetFolder() / "web"};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const SpawnFiles files({{STDIN_FILENO, channel}, {STDOUT_FILENO, channel}});
    const SpawnAttributes attributes;
    pid_t painter = 0;
    const int error =
        posix_spawn(&painter, arguments.front(), files.get(), attributes.get(), arguments.data(), environ);
    return error == 0 ? painter : 0;
}

} // namespace

// A painter that does not start leaves an empty report, which is an error like any other.
PageLoad::PageLoad(const std::string& address, Vec2 viewport) : isPackaged(packagedFileOf(address).has_value()) {
    if (std::array<int, 2> ends{}; socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0) {
        channel = ends[0];
        painter = startPainter(address, viewport, ends[1]);
        // While this copy is open, the reader would see no end of the report even after the
        // painter has exited.
        close(ends[1]);
    }
    result = std::async(std::launch::async, readReport, channel);
}

PageLoad::~PageLoad() {
    // kill() with 0 would signal our own process group.
    if (painter != 0) {
        kill(painter, SIGKILL);
        TEMP_FAILURE_RETRY(waitpid(painter, nullptr, 0));
    }
    // After take() the future is no longer valid and must not be waited on. Otherwise the thread
    // may still be reading, so the channel is closed only after it.
    if (result.valid())
        result.wait();
    close(channel);
}

void PageLoad::stop() {
    // Ends only our sending direction; the report can still arrive.
    shutdown(channel, SHUT_WR);
}

// Simulated time would outrun any load. So there a packaged page takes no time, and a fetched one its real time.
bool PageLoad::isDone() const {
    if (isClockSimulated() && isPackaged)
        result.wait();
    // On a simulated clock each call may wait up to one frame of real time; otherwise it only
    // looks.
    const std::chrono::duration<float> patience(isClockSimulated() ? frameSeconds : 0.0f);
    return result.wait_for(patience) == std::future_status::ready;
}

} // namespace kelp
