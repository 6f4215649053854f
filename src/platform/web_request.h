#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace kelp {

struct WebResponse {
    // 0 if no server answered.
    int status = 0;
    std::string body;
    std::string contentType;
    // After redirections.
    std::string url;
    // Why the transfer failed; empty if it ran to its end, whatever the status.
    std::string error;

    bool isNetworkError() const { return !error.empty(); }
    bool isHttpError() const { return status >= 400; }
};

// One GET, which starts at once on a thread of its own and is abandoned when this object goes. It speaks only http and
// https, also after a redirection, checks certificates, and has no time limit: that is the caller's.
class WebRequest {
public:
    static constexpr std::size_t defaultSizeLimit = 8 * 1024 * 1024;

    // A body longer than `sizeLimit` bytes, once unpacked, is a network error.
    explicit WebRequest(std::string url, std::size_t sizeLimit = defaultSizeLimit);

    bool isDone() const { return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits unless isDone().
    const WebResponse& response() const { return response_.get(); }

private:
    std::shared_future<WebResponse> response_;
    std::jthread worker_;
};

} // namespace kelp
