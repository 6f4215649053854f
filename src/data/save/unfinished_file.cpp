#include "data/save/unfinished_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kelp {
namespace {

constexpr const char* UNFINISHED_MARK = "user.kelpwick.unfinished";
// Those of the names that mkstemp makes, which isTemporaryName takes.
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Makes a file without a name in the folder of `name`, marks it, and only then links it under `name`, its XXXXXX made
// six letters or digits that no other file has. False, with `name` as it was, where that cannot be done: many file
// systems make no file without a name.
bool linkMarked(std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    markUnfinished(descriptor);
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    std::string named = name;
    bool isLinked = false;
    for (int attempt = 0; attempt < 100 && !isLinked; ++attempt) {
        unsigned char random[6];
        if (getrandom(random, sizeof random, 0) != sizeof random)
            break;
        for (std::size_t at = 0; at < sizeof random; ++at)
            named[named.size() - sizeof random + at] = NAME_LETTERS[random[at] % NAME_LETTERS.size()];
        isLinked = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!isLinked && errno != EEXIST)
            break;
    }
    close(descriptor);
    if (isLinked)
        name = named;
    return isLinked;
}

} // namespace

bool isTemporaryName(std::string_view name, std::string_view start) {
    return name.size() == start.size() + 6 && name.starts_with(start) &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", start.size()) ==
               std::string_view::npos;
}

void markUnfinished(int descriptor) {
    fsetxattr(descriptor, UNFINISHED_MARK, "", 0, 0);
}

void unmarkUnfinished(const std::filesystem::path& file) {
    lremovexattr(file.c_str(), UNFINISHED_MARK);
}

bool isUnfinished(const std::filesystem::path& file) {
    struct stat status{};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           lgetxattr(file.c_str(), UNFINISHED_MARK, nullptr, 0) >= 0;
}

FreshFile::FreshFile(std::string name) {
    // A file made under its name and only then marked, as where the file system makes none without a name, stays for
    // good if a kill comes in between.
    if (linkMarked(name)) {
        path = name;
        return;
    }
    if (const int descriptor = mkostemp(name.data(), O_CLOEXEC); descriptor >= 0) {
        markUnfinished(descriptor);
        close(descriptor);
        path = name;
    }
}

bool FreshFile::takeName(const std::filesystem::path& name) {
    if (rename(path.c_str(), name.c_str()) != 0)
        return false;
    path.clear();
    unmarkUnfinished(name);
    return true;
}

FreshFile::~FreshFile() {
    std::error_code ignored;
    // The journal first: once its file has gone, it cannot be told from another.
    if (!path.empty())
        for (const char* suffix : {"-journal", ""})
            std::filesystem::remove(path.string() + suffix, ignored);
}

} // namespace kelp
