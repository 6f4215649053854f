#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace kelp {

// What became of an address handed to the opener. The opener may live as long as the browser that it starts, so a
// success may never be known, while a failure is known soon.
class Opening {
public:
    explicit Opening(std::shared_future<bool> wentWell) : wentWell(std::move(wentWell)) {}

    // Not failed yet.
    explicit operator bool() const { return !hasFailed(); }
    // It was no address, the opener did not start, or the opener ended without opening it.
    bool hasFailed() const { return hasEnded() && !wentWell.get(); }
    bool hasEnded() const { return wentWell.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    std::shared_future<bool> wentWell;
};

// Hands an address to the desktop's browser, or to the app that owns its scheme, and does not wait. It fails at once
// for a text without a scheme (so also an empty one) and when the desktop has no opener, later when the opener finds
// nothing to open it with. Any scheme is passed on: check addresses that come from outside first.
Opening openAddress(const std::string& address);

// Opens a file or a folder with the desktop's program for it.
Opening openFile(const std::filesystem::path& path);

// While it lives nothing is opened, and the addresses are collected here. The driver and tests own one.
class OpenedAddresses {
public:
    OpenedAddresses();
    ~OpenedAddresses();
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    std::vector<std::string> list;
    // As on a desktop where nothing can open them.
    bool failsToOpen = false;

private:
    OpenedAddresses* outer;
};

} // namespace kelp
