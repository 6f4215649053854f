#pragma once

#include "platform/web/html_page.h"

#include <future>
#include <sys/types.h>

namespace kelp {

// Has one page fetched, laid out and painted by the program in painter/. That runs as a process of its own, with
// bounded time and memory, because a few bytes of HTML can crash the layout library or keep it busy for ever. Only a
// packaged page can reach the packaged files, and no page can reach any other file of this machine.
class PageLoad {
public:
    PageLoad(const std::string& address, Vec2 viewport);
    PageLoad(const PageLoad&) = delete;
    PageLoad& operator=(const PageLoad&) = delete;
    // Ends the painter at once.
    ~PageLoad();

    // Gives up on whatever has not arrived. If the page itself has, it is finished without the rest.
    void stop();
    bool isDone() const;
    // Once. Waits unless it is done.
    PageResult take() { return result.get(); }

private:
    bool isPackaged;
    // 0 if it did not start.
    pid_t painter = 0;
    // Our end of the painter's input and output.
    int channel = -1;
    std::future<PageResult> result;
};

} // namespace kelp
