#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelp {

// Hands an address to the desktop's browser, or to the app that owns its scheme, and does not wait. Gives false for
// a text without a scheme (so also an empty one) and when the desktop has no opener. Any scheme is passed on: check
// addresses that come from outside first.
bool openAddress(const std::string& address);

// Opens a file or a folder with the desktop's program for it.
bool openFile(const std::filesystem::path& path);

// While it lives nothing is opened, and the addresses are collected here. The driver and tests own one.
class OpenedAddresses {
public:
    OpenedAddresses();
    ~OpenedAddresses();
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    std::vector<std::string> list;

private:
    OpenedAddresses* outer;
};

} // namespace kelp
