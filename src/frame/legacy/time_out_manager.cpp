/*
 * Runs a web request as a task that waits for the answer or a deadline, and leaves the outcome in
 * public fields.
 */
#include "frame/legacy/time_out_manager.h"

namespace kelp::legacy {

Task TimeOutManager::Request(std::string url) {
    using Clock = std::chrono::steady_clock;
    result = {};
    isTimeOut = false;
    isError = false;
    const WebRequest request(std::move(url));
    co_await nextFrame();

    // Real time, since the server does not keep the game's.
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeOut);
    co_await until([&] { return request.isDone() || Clock::now() >= deadline; });
    // An answer that is in by now counts, even past the deadline.
    isTimeOut = !request.isDone();
    if (isTimeOut)
        co_return;
    result = request.response();
    isError = result.isNetworkError() || result.isHttpError();
}

} // namespace kelp::legacy
