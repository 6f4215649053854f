#pragma once

#include "platform/web/html_page.h"

#include <future>
#include <thread>

namespace kelp {

// Fetches, lays out and paints one page on a thread of its own. Only a packaged page can reach the packaged files, and
// no page can reach any other file of this machine.
class PageLoad {
public:
    struct Result {
        // Null if it failed, or was stopped before it had arrived.
        std::unique_ptr<HtmlPage> page;
        int status = 0;
        // After redirections.
        std::string address;
        std::string error;
    };

    PageLoad(const std::string& address, Vec2 viewport);

    // Gives up on whatever has not arrived. If the page itself has, it is finished without the rest.
    void stop() { worker.request_stop(); }
    bool isDone() const;
    // Once, when it is done.
    Result take() { return result.get(); }

private:
    bool isPackaged;
    std::future<Result> result;
    std::jthread worker;
};

} // namespace kelp
