#include "platform/folders.h"

#include "platform/fatal_error.h"

#include <cstdlib>
#include <fmt/core.h>

namespace kelp {
namespace {

// The XDG rules: a variable that is empty or relative counts as unset.
std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return std::filesystem::path(folder) / "kelpwick";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / belowHome / "kelpwick";
    throw FatalError(fmt::format("Kelpwick cannot find its folders, because neither {} nor HOME is set.", variable));
}

} // namespace

std::filesystem::path programFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path assetFolder() {
    return programFolder().parent_path() / "share/games/kelpwick";
}

std::filesystem::path dataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path configFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

bool hasFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
        return false;
    if (type != std::filesystem::file_type::regular)
        throw FatalError(fmt::format("Kelpwick cannot use {}, because it is not a regular file.", path.string()));
    return true;
}

} // namespace kelp
