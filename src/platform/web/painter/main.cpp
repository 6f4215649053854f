// kelpwick-page ADDRESS WIDTH HEIGHT FOLDER: fetches and paints one page for PageLoad, and writes a PageResult to its
// output. When its input ends, it stops fetching and finishes with what it has.

#include "engine/core/command_line.h"
#include "engine/core/file_stream.h"
#include "platform/web/painter/paint_page.h"
#include "platform/web/web_address.h"
#include "platform/web_request.h"

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <new>
#include <poll.h>
#include <sstream>

namespace kelp {

namespace {

constexpr const char* usage = R"(usage: kelpwick-page ADDRESS WIDTH HEIGHT FOLDER
Fetches one web page and paints it for Kelpwick, which starts this program by itself, with a viewport of WIDTH x HEIGHT
CSS pixels. FOLDER holds the pages that the game ships.)";

constexpr std::size_t largestFile = 1024 * 1024;
// Beside the page itself. It also ends style sheets that import each other.
constexpr int mostFiles = 24;

void limit(auto resource, rlim_t most) {
    const rlimit both{most, most};
    setrlimit(resource, &both);
}

void limitResources() {
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, 10 /* seconds */);
    // The sanitizer reserves terabytes.
    if (!__has_feature(address_sanitizer))
        limit(RLIMIT_DATA, 512 << 20);
}

// A side of the viewport, in CSS pixels: no page is painted taller than that, nor is a window wider.
std::optional<float> sideOf(const char* text) {
    float side = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, side);
    if (error != std::errc() || stop != end || !(side >= 1 && side <= HtmlPage::greatestHeight))
        return std::nullopt;
    return side;
}

bool isStoppedWithin(int milliseconds) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return poll(&input, 1, milliseconds) > 0;
}

WebResponse readPackaged(const std::filesystem::path& folder, const std::string& address) {
    const auto name = packagedFileOf(address);
    std::ostringstream bytes;
    if (!name || !(bytes << InputFile(folder / *name).rdbuf()))
        return {.status = 404, .url = address};
    return {.status = 200, .body = bytes.str(), .url = address};
}

// Has neither a status nor an error if it was stopped.
WebResponse download(const std::string& address) {
    const WebRequest request(address, largestFile);
    while (!isStoppedWithin(2))
        if (request.isDone())
            return request.response();
    return {};
}

PageResult load(const std::string& address, Vec2 viewport, const std::filesystem::path& folder) {
    const auto get = [&, isPackaged = packagedFileOf(address).has_value()](const std::string& file) {
        return isPackaged ? readPackaged(folder, file) : download(file);
    };
    const WebResponse response = get(address);
    PageResult result{.status = response.status, .address = response.url, .error = response.error};
    if (response.isNetworkError() || response.status == 0)
        return result;

    auto fetch = [&, filesLeft = mostFiles](const std::string& file) mutable {
        const WebResponse part = filesLeft-- > 0 ? get(file) : WebResponse{};
        return part.isHttpError() ? std::string() : part.body;
    };
    try {
        result.page = paintPage(response.body, response.url, viewport, fetch);
    } catch (const std::bad_alloc&) {
        result.error = "The page needs more memory than the painter may use";
    } catch (const std::exception& failure) {
        result.error = failure.what();
    }
    return result;
}

} // namespace

} // namespace kelp

int main(int argc, char** argv) {
    const int status = kelp::runTool(argc, argv, kelp::usage, [](const std::vector<std::string>& words) {
        if (!words.empty() && words.front().starts_with('-'))
            throw kelp::unknownOption(words.front());
        if (words.size() != 4)
            throw kelp::UsageError();
        const auto width = kelp::sideOf(words[1].c_str());
        const auto height = kelp::sideOf(words[2].c_str());
        if (!width || !height)
            throw kelp::UsageError(
                fmt::format("The viewport {} x {} is out of range: each side must be a number from 1 to {}.", words[1],
                            words[2], kelp::HtmlPage::greatestHeight));
        kelp::limitResources();
        kelp::load(words[0], {*width, *height}, words[3]).write(std::cout);
        return 0;
    });
    // Without tidying up after the font libraries, which never free everything.
    std::_Exit(status);
}
