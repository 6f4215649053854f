#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kelp {

// Another program, which is killed if it outlives this object or the test.
class ChildProcess {
public:
    // `output` replaces its standard output, unless it is -1.
    explicit ChildProcess(std::vector<std::string> command, int output = -1);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { terminate(); }

    // Sends SIGTERM and waits. Answers with the exit code, or -1 if it did not end by itself.
    int terminate();

private:
    pid_t id = 0;
};

// An X server of the test's own, 800 x 600, whose screen can be read from a file. DISPLAY names it while it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder);
    ~VirtualDisplay();

    // How many pixels of an area, measured from the upper-left corner, have the colour.
    int count(int rgb, Rect area = {0, 0, 800, 600}) const;

    // Gives the game's window an xdotool command. `delay` puts it in the background, for when the caller will not be
    // running to give it.
    void onWindow(const std::string& action, double delay = 0) const;

private:
    struct Pipe {
        Pipe();
        ~Pipe();
        int ends[2]{};
    };

    std::filesystem::path screenFile;
    Pipe numberPipe;
    ChildProcess server;
};

} // namespace kelp
