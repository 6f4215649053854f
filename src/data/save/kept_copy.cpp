#include "data/save/kept_copy.h"

#include "data/save/durable_copy.h"
#include "data/save/unfinished_file.h"
#include "engine/core/file_bytes.h"
#include "platform/folders.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The copy of a damaged save, kept beside it before anything of it is reset or written anew.

namespace kelp {
namespace {

// Whether `kept` is a regular file, not a link, that holds byte for byte what `file` holds.
bool holdsTheSame(const std::filesystem::path& kept, const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(kept, error)) ||
        std::filesystem::file_size(kept, error) != std::filesystem::file_size(file, error) || error)
        return false;
    const auto bytes = fileBytes(kept);
    return bytes && bytes == fileBytes(file);
}

// What errno says, taken at once: the draft's removal may change it.
KeptCopy failed(CopyFault fault, const std::filesystem::path& copy) {
    return {{}, fault, errno, copy.parent_path()};
}

} // namespace

KeptCopy keepCopy(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path copy = path.string() + ".damaged";
    // Not `exists`, which follows a link: a link to nothing would take the copy somewhere else, or fail it at every
    // start.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(copy, error)); ++n) {
        // A start that ended before its first save, or before the file written anew took the save's place, left the
        // file as it was, and kept it: another copy would only add one more at every such start.
        if (holdsTheSame(copy, path)) {
            if (!syncFolder(copy.parent_path())) // the kill may have come before its rename was synced
                return failed(CopyFault::Writing, copy);
            return {copy};
        }
        copy = fmt::format("{}.damaged-{}", path.string(), n);
    }
    // Written under the name of a new file, which the next start removes, and renamed only once it is whole and on the
    // disk: a start that is killed meanwhile, or a power cut, leaves no copy that holds less than the save.
    FreshFile draft(path.string() + std::string(NEW_FILE_SUFFIX) + "XXXXXX");
    if (draft.path.empty())
        return failed(CopyFault::Writing, copy);
    const OpenFile from(path);
    struct stat status{};
    if (from.descriptor < 0 || fstat(from.descriptor, &status) != 0)
        return failed(CopyFault::Reading, copy);
    OpenFile to(draft.path, O_WRONLY | O_NOFOLLOW);
    const CopyFault fault = to.descriptor < 0 ? CopyFault::Writing : copyBytes(from.descriptor, to.descriptor);
    if (fault == CopyFault::None)
        fchmod(to.descriptor, status.st_mode & 07777); // as copies of files have it
    if (fault != CopyFault::None || fsync(to.descriptor) != 0 || !to.closeOrFail())
        return failed(fault == CopyFault::None ? CopyFault::Writing : fault, copy);
    if (!draft.takeName(copy) || !syncFolder(copy.parent_path()))
        return failed(CopyFault::Writing, copy);
    return {copy};
}

} // namespace kelp
