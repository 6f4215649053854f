#include "platform/data_folder_lock.h"

#include "platform/fatal_error.h"
#include "platform/folders.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelp {

DataFolderLock::DataFolderLock() {
    const auto folder = dataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0)
        descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const auto reason = error ? error.message() : std::generic_category().message(errno);
        // The folder cannot be made through such a link, which the system reports as a file that exists.
        if (const auto link = linkToNothingOnTheWay(folder))
            throw FatalError(fmt::format("Kelpwick cannot write to its data folder {}, because {} a link to something "
                                         "that is not there.",
                                         folder.string(), *link == folder ? "it is" : link->string() + " is"));
        throw FatalError(fmt::format("Kelpwick cannot write to its data folder {} ({}).", folder.string(), reason));
    }
    // Some network file systems have no locks at all; that is no reason to refuse to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FatalError(fmt::format("Kelpwick is already running: another copy is using {}.", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

} // namespace kelp
