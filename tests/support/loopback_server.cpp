/*
 * Serves a fixed table of pages over HTTP, one connection at a time, on a thread of its own. The
 * constructor listens and learns its port before it starts that thread, so url() works as soon as
 * the object exists. The destructor ends the loop, joins the thread and only then closes the
 * listener.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kelp {

namespace {

std::string requestedPath(int connection) {
    std::string request;
    // Reads single bytes up to the blank line that ends the headers, or until the client stops.
    // "GET /a HTTP/1.1" gives "/a".
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;)
        request += c;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

} // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Page> pages) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy of the machine's must not be asked for these pages.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, which lets the system pick a free one; getsockname() then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(listener, plain, length) != 0 || listen(listener, 8) != 0 || getsockname(listener, plain, &length) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    port = ntohs(address.sin_port);
    worker = std::thread(&LoopbackServer::serve, this, std::move(pages));
}

LoopbackServer::~LoopbackServer() {
    // Wakes the worker from accept(), which then fails and ends its loop. Without this, join()
    // would wait for ever.
    shutdown(listener, SHUT_RDWR);
    worker.join();
    close(listener);
}

void LoopbackServer::serve(const std::map<std::string, Page>& pages) const {
    std::vector<int> unanswered;
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const auto found = pages.find(requestedPath(connection));
        if (found == pages.end()) {
            // Kept open, so that the client waits instead of seeing the connection close.
            unanswered.push_back(connection);
            continue;
        }
        const Page& page = found->second;
        const std::string answer = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                               page.status, page.body.size(), page.headers, page.body);
        // With this flag, a client that has gone causes an error instead of a SIGPIPE that would
        // end the tests.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : unanswered)
        close(connection);
}

} // namespace kelp
