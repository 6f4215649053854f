#pragma once

#include <map>
#include <string>
#include <thread>

namespace kelp {

// A web server on a free port of this machine. A path that is not among `pages` gets no answer at all.
class LoopbackServer {
public:
    struct Page {
        int status = 200;
        std::string body;
        // Whole lines, each with its "\r\n".
        std::string headers;
    };

    explicit LoopbackServer(std::map<std::string, Page> pages);
    ~LoopbackServer();

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    void serve(const std::map<std::string, Page>& pages) const;

    int listener;
    int port = 0;
    std::thread worker;
};

} // namespace kelp
