#include "data/save/unfinished_file.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kelp {
namespace {

constexpr const char* UNFINISHED_MARK = "user.kelpwick.unfinished";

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
    if (const int descriptor = mkostemp(name.data(), O_CLOEXEC); descriptor >= 0) {
        markUnfinished(descriptor);
        close(descriptor);
        path = name;
    }
}

FreshFile::~FreshFile() {
    std::error_code ignored;
    // The journal first: once its file has gone, it cannot be told from another.
    if (!path.empty())
        for (const char* suffix : {"-journal", ""})
            std::filesystem::remove(path.string() + suffix, ignored);
}

} // namespace kelp
