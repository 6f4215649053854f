/*
 * Downloads one address on a thread of its own and delivers the answer through a future. The
 * worker runs fetch(), which sets up a curl transfer, drives it to its end or until a stop is
 * requested, and gathers status, address and body. The body is held to its limit while it arrives,
 * not afterwards.
 */
#include "platform/web_request.h"

#include <curl/curl.h>
#include <memory>
#include <sys/socket.h>

namespace kelp {

namespace {

constexpr const char* protocols = "http,https";
constexpr long mostRedirections = 8;
// An upper bound for one wait: traffic or a stop request ends it sooner.
constexpr int longestSleepMilliseconds = 1000;

struct Download {
    std::string body;
    std::size_t sizeLimit;
};

// Taking less than is offered ends the transfer with an error.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    Download& download = *static_cast<Download*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap around. With a limit of 100
    // and 90 received, 10 more bytes fit and 11 end the transfer.
    if (count > download.sizeLimit - download.body.size())
        return 0;
    download.body.append(bytes, count);
    return count;
}

// As every descriptor of the game's, the connection is closed on exec, which curl's own socket is not.
curl_socket_t openSocket(void* /*context*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

void configure(CURL* transfer, const std::string& url, Download& download) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, protocols);
    // Keeps a redirection from leading to another kind of address, such as a local file.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, mostRedirections);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
    // The transfer runs on a worker thread, where curl must not use signals for its timeouts.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Or abandoning a request would wait for a slow name look-up.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
    // Curl keeps only the pointer, so the download must live as long as the transfer runs.
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(transfer, CURLOPT_OPENSOCKETFUNCTION, openSocket);
}

// Through a multi handle, because only its sleep can be cut short from another thread.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK)
        return CURLE_FAILED_INIT;
    // Declared after the multi handle and so destroyed before it. Its destructor waits for a
    // running callback, which therefore never meets a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
    // There is no message if the loop was left before the transfer ended, which then counts as
    // aborted. The message must be read before the handle is removed, as it does not outlast that.
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &count);
    const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return code;
}

std::string textInfo(CURL* transfer, CURLINFO what) {
    const char* text = nullptr;
    curl_easy_getinfo(transfer, what, &text);
    // The text belongs to the transfer, so it is copied. It is null if, say, the server named no
    // content type.
    return text ? text : "";
}

WebResponse fetch(const std::stop_token& stop, const std::string& url, std::size_t sizeLimit) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer)
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    Download download{{}, sizeLimit};
    configure(transfer.get(), url, download);
    const CURLcode code = perform(transfer.get(), stop);

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // Status and address are filled in even after a failure, but a partial body is dropped. The
    // address is the one reached after any redirections.
    WebResponse response{.status = static_cast<int>(status),
                         .contentType = textInfo(transfer.get(), CURLINFO_CONTENT_TYPE),
                         .url = textInfo(transfer.get(), CURLINFO_EFFECTIVE_URL)};
    if (code == CURLE_OK)
        response.body = std::move(download.body);
    else
        response.error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code);
    return response;
}

} // namespace

WebRequest::WebRequest(std::string url, std::size_t sizeLimit) {
    // A static is initialised once, even with several threads, and here before the first worker
    // starts.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::packaged_task job(fetch);
    // Must be taken before the job moves into the thread.
    response_ = job.get_future();
    // The thread puts its own stop token before these arguments, which is why fetch() takes it
    // first. Destroying the thread requests a stop and waits for the worker.
    worker_ = std::jthread(std::move(job), std::move(url), sizeLimit);
}

} // namespace kelp
