/*
 * Copies between open descriptors and syncs folders with bare POSIX calls, so that errno still
 * names the cause when either function reports a failure.
 */
#include "data/save/durable_copy.h"

#include "platform/folders.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace kelp {

CopyFault copyBytes(int from, int to) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        // A signal came before any byte was read, so trying again skips nothing.
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return CopyFault::Reading;
        if (read == 0)
            return CopyFault::None;
        // write() may take less than asked: of 65536 bytes read, 40000 written leaves 25536 for
        // the next pass, from offset 40000.
        for (ssize_t written = 0; written < read;) {
            const ssize_t more = write(to, buffer.data() + written, read - written);
            if (more < 0 && errno == EINTR)
                continue;
            if (more == 0)
                errno = ENOSPC; // what else keeps a file from taking more
            if (more <= 0)
                return CopyFault::Writing;
            written += more;
        }
    }
}

bool syncFolder(const std::filesystem::path& folder) {
    OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    if (opened.descriptor < 0)
        return false;
    // EINVAL is how fsync() says that the descriptor cannot be synced.
    if (fsync(opened.descriptor) != 0 && errno != EINVAL)
        return false;
    return opened.closeOrFail();
}

} // namespace kelp
