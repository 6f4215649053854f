/*
 * Finds the game's folders from the environment and the program's own path, and examines, replaces
 * and holds files. The folder functions only build paths and create nothing. Failure is told in
 * two ways: userFolder() and hasFile() throw a FatalError that says what is wrong, while
 * replaceFile() and OpenFile leave it to the caller to check the result.
 */
#include "platform/folders.h"

#include "platform/fatal_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <utility>

namespace kelp {
namespace {

// The XDG rules: a variable that is empty or relative counts as unset.
std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    const char* folder = std::getenv(variable);
    if (folder && folder[0] == '/')
        return std::filesystem::path(folder) / "kelpwick";
    // A relative variable falls through to here as well. With HOME=/home/me, the data folder
    // becomes /home/me/.local/share/kelpwick.
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home) / belowHome / "kelpwick";
    const auto isSet = [](const char* value) { return value && value[0] != '\0'; };
    if (!isSet(folder) && !isSet(home))
        throw FatalError(
            fmt::format("Kelpwick cannot find its folders, because neither {} nor HOME is set.", variable));
    const auto describe = [&](std::string_view name, const char* value) {
        return isSet(value) ? fmt::format("{} is the relative name {:?}", name, std::string_view(value))
                            : fmt::format("{} is not set", name);
    };
    throw FatalError(
        fmt::format("Kelpwick cannot find its folders, because {} and {}, and only a name that begins with / will do.",
                    describe(variable, folder), describe("HOME", home)));
}

} // namespace

std::filesystem::path programFolder() {
    // Read once, on the first call that succeeds; a failed read throws, and the next call tries
    // again.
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

std::optional<std::filesystem::path> linkToNothingOnTheWay(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Climbs until something exists. If /a/b is a link to nothing, /a/b/c is missing but no link
    // itself, so the next turn looks at /a/b: status() follows the link and finds nothing,
    // symlink_status() sees the link, and /a/b is returned.
    for (fs::path at = path; at.has_relative_path(); at = at.parent_path()) {
        if (fs::status(at, error).type() != fs::file_type::not_found)
            break;
        if (fs::symlink_status(at, error).type() == fs::file_type::symlink)
            return at;
    }
    return std::nullopt;
}

bool hasFile(const std::filesystem::path& path, std::string_view advice) {
    namespace fs = std::filesystem;
    const auto refuse = [&](const fs::path& at, const std::string& because) {
        throw FatalError(fmt::format("Kelpwick cannot use {}, because {}{}.", at.string(), because, advice));
    };
    std::error_code error;
    const auto type = fs::status(path, error).type();
    // A plain file where a folder should be on the way also gives not_found, but with a different
    // error, so it is refused further down.
    if (type == fs::file_type::not_found && error == std::errc::no_such_file_or_directory) {
        if (const auto link = linkToNothingOnTheWay(path))
            refuse(*link, "it is a link to something that is not there");
        return false;
    }
    // Permission, a loop of links or the disk itself: the file may well be there.
    if (type == fs::file_type::none || type == fs::file_type::not_found)
        refuse(path, fmt::format("it cannot be examined ({})", error.message()));
    if (type != fs::file_type::regular)
        refuse(path, "it is not a regular file");
    return true;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = path.string() + ".new";
    unlink(draft.c_str());
    const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0)
        return false;
    bool written = true;
    // write() may take only a part: of 10 bytes it takes 4, and the next turn offers the other 6.
    // An interrupted call removes nothing and is repeated.
    while (written && !bytes.empty()) {
        const ssize_t count = write(out, bytes.data(), bytes.size());
        written = count > 0 || (count < 0 && errno == EINTR);
        bytes.remove_prefix(count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    // The contents must reach the disk before the rename, or a crash could leave the new name on
    // an incomplete file.
    written = written && fsync(out) == 0;
    // close() comes first in the condition so that it runs even after a failed write.
    written = close(out) == 0 && written;
    if (written && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    // unlink() can change errno, which the caller reads for the cause.
    const int cause = errno;
    unlink(draft.c_str());
    errno = cause;
    return false;
}

OpenFile::OpenFile(const std::filesystem::path& file, int flags)
    : descriptor(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}

OpenFile::~OpenFile() {
    if (descriptor >= 0)
        close(descriptor);
}

bool OpenFile::closeOrFail() {
    // The descriptor is given up even if close() fails, so the destructor cannot close a number
    // that another open() has since received.
    return close(std::exchange(descriptor, -1)) == 0;
}

} // namespace kelp
