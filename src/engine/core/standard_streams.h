#pragma once

#include <spawn.h>

namespace kelp {

// Every program of ours calls this first in main. It opens /dev/null on each of stdin, stdout and stderr that is
// closed, since otherwise the next file that the program opens, such as the X connection or the data folder's lock,
// takes that number and gets whatever is written to the stream. And it ignores SIGPIPE, so that a pipe whose reader
// has gone fails a write instead of ending the program, whoever writes: libraries, the sound library among them, write
// lines of their own to stderr.
void prepareStandardStreams();

// Flushes stdout and tells whether everything written there arrived. A tool whose answers go to stdout exits non-zero
// when they did not.
bool hasStdoutTakenEverything();

// For posix_spawn: the program started gets SIGPIPE's default action and a mask that blocks nothing. An ignored signal
// and the mask outlast exec, and other programs expect neither.
class SpawnAttributes {
public:
    SpawnAttributes();
    ~SpawnAttributes();
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* get() const { return &attributes; }

private:
    posix_spawnattr_t attributes{};
};

} // namespace kelp
