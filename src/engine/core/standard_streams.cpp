#include "engine/core/standard_streams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace kelp {

void prepareStandardStreams() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // open takes the lowest free number, which is this one, since those below it are open by now.
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool hasStdoutTakenEverything() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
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
