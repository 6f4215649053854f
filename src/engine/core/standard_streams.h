#pragma once

#include <initializer_list>
#include <spawn.h>

namespace kelp {

// Every program of ours calls this first in main. It opens /dev/null on each of stdin, stdout and stderr that is
// closed, since otherwise the next file that the program opens, such as the X connection or the data folder's lock,
// takes that number and gets whatever is written to the stream. And it ignores SIGPIPE, so that a pipe whose reader
// has gone fails a write instead of ending the program, whoever writes: libraries, the sound library among them, write
// lines of their own to stderr.
void prepareStandardStreams();

// Flushes stdout and tells whether everything written there arrived, which it did not where stdout was closed when the
// program started; if not, it says why on stderr. A tool whose answers go to stdout exits 1 when they did not arrive.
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

// For posix_spawn: the program started gets the standard streams, each perhaps replaced by one of ours, and no other
// descriptor, whether or not it is closed on exec. A library may have opened one without, and the game may have been
// given one; the program, or a browser that it starts, would hold that for as long as it runs.
class SpawnFiles {
public:
    struct Replacement {
        int stream;
        int by;
    };

    explicit SpawnFiles(std::initializer_list<Replacement> replacements = {});
    ~SpawnFiles();
    SpawnFiles(const SpawnFiles&) = delete;
    SpawnFiles& operator=(const SpawnFiles&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions{};
};

} // namespace kelp
