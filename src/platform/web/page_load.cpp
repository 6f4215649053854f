#include "platform/web/page_load.h"

#include "engine/core/time.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/web/web_address.h"
#include "platform/web_request.h"

#include <fstream>
#include <sstream>

namespace kelp {

namespace {

constexpr std::size_t largestFile = 1024 * 1024;
// Beside the page itself. It also ends style sheets that import each other.
constexpr int mostFiles = 24;

WebResponse readPackaged(const std::filesystem::path& folder, const std::string& address) {
    const auto name = packagedFileOf(address);
    std::ostringstream bytes;
    if (!name || !(bytes << std::ifstream(folder / *name, std::ios::binary).rdbuf()))
        return {.status = 404, .url = address};
    return {.status = 200, .body = bytes.str(), .url = address};
}

// Has neither a status nor an error if it was stopped.
WebResponse download(const std::stop_token& stop, const std::string& address) {
    const WebRequest request(address, largestFile);
    while (!request.isDone() && !stop.stop_requested())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return stop.stop_requested() ? WebResponse{} : request.response();
}

PageLoad::Result load(const std::stop_token& stop, const std::string& address, Vec2 viewport,
                      const std::filesystem::path& folder) {
    const auto get = [stop, folder, isPackaged = packagedFileOf(address).has_value()](const std::string& file) {
        return isPackaged ? readPackaged(folder, file) : download(stop, file);
    };
    const WebResponse response = get(address);
    PageLoad::Result result{.status = response.status, .address = response.url, .error = response.error};
    if (response.isNetworkError() || response.status == 0)
        return result;

    auto fetch = [get, filesLeft = mostFiles](const std::string& file) mutable {
        const WebResponse part = filesLeft-- > 0 ? get(file) : WebResponse{};
        return part.isHttpError() ? std::string() : part.body;
    };
    try {
        result.page = std::make_unique<HtmlPage>(response.body, response.url, viewport, std::move(fetch));
    } catch (const std::exception& failure) {
        result.error = failure.what();
    }
    return result;
}

} // namespace

PageLoad::PageLoad(const std::string& address, Vec2 viewport) : isPackaged(packagedFileOf(address).has_value()) {
    std::packaged_task job(load);
    result = job.get_future();
    worker = std::jthread(std::move(job), address, viewport, assetFolder() / "web");
}

// Simulated time would outrun any load. So there a packaged page takes no time, and a fetched one its real time.
bool PageLoad::isDone() const {
    if (isClockSimulated() && isPackaged)
        result.wait();
    const std::chrono::duration<float> patience(isClockSimulated() ? frameSeconds : 0.0f);
    return result.wait_for(patience) == std::future_status::ready;
}

} // namespace kelp
