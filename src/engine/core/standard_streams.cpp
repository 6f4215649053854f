#include "engine/core/standard_streams.h"

#include "engine/core/log.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace kelp {

namespace {

// /dev/null, which stands in for it, takes everything and keeps nothing.
bool wasStdoutClosed = false;

} // namespace

void prepareStandardStreams() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // open takes the lowest free number, which is this one, since those below it are open by now.
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            wasStdoutClosed = wasStdoutClosed || descriptor == STDOUT_FILENO;
            open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool hasStdoutTakenEverything() {
    if (wasStdoutClosed) {
        writeLine("The output cannot be written to stdout, which is closed.");
        return false;
    }
    // A write that failed earlier has left only the mark of an error, not its cause.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int cause = errno;
    writeLine(cause == 0 ? "Some of the output could not be written to stdout."
                         : fmt::format("The output cannot be written to stdout ({}).", std::strerror(cause)));
    return false;
}

SpawnAttributes::SpawnAttributes() {
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

SpawnAttributes::~SpawnAttributes() {
    posix_spawnattr_destroy(&attributes);
}

SpawnFiles::SpawnFiles(std::initializer_list<Replacement> replacements) {
    posix_spawn_file_actions_init(&actions);
    for (const Replacement& replacement : replacements)
        posix_spawn_file_actions_adddup2(&actions, replacement.by, replacement.stream);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
}

SpawnFiles::~SpawnFiles() {
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace kelp
