/*
 * Runs an X server as a child process and reads its screen from the file the server keeps. The
 * server writes the display number it chose into a pipe; the constructor reads it up to the end of
 * the line and puts it into DISPLAY, where programs started afterwards find it. After that,
 * count() looks at the screen file and onWindow() sends input through xdotool.
 */
#include "support/virtual_display.h"

#include "support/temporary_home.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <utility>

namespace kelp {

ChildProcess::ChildProcess(std::vector<std::string> command, int output) {
    // One element more than the command has, left null, because execvp() looks for a null pointer
    // at the end.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();
    id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id > 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (output >= 0)
        dup2(output, STDOUT_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp() fails. _exit() skips the exit handlers and output buffers copied
    // from the parent.
    _exit(127);
}

int ChildProcess::terminate() {
    if (id == 0)
        return -1;
    kill(id, SIGTERM);
    int status = 0;
    // With id back at 0, a second call, such as the destructor's, signals nothing.
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

VirtualDisplay::Pipe::Pipe() {
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
}

VirtualDisplay::Pipe::~Pipe() {
    close(ends[0]);
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder)
    : screenFile(folder / "Xvfb_screen0"),
      server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-fbdir", folder.string()},
             numberPipe.ends[1]) {
    // The server has its own copy. With this one open, read() would wait for ever if the server
    // ended without giving a number.
    close(numberPipe.ends[1]);
    std::string display = ":";
    for (char digit = 0; read(numberPipe.ends[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    setenv("DISPLAY", display.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

int VirtualDisplay::count(int rgb, Rect area) const {
    const std::string file = readFile(screenFile);
    const auto wordAt = [&](std::size_t offset) {
        std::uint32_t word = 0;
        // at() checks the last byte of the word, so an offset beyond a short file throws instead
        // of being read.
        std::memcpy(&word, &file.at(offset + 3) - 3, sizeof word);
        return word;
    };
    // An XWD file: a big-endian header, a palette of 12 bytes to a colour, then the rows.
    const std::size_t firstRow = ntohl(wordAt(0)) + 12 * ntohl(wordAt(76));
    const std::size_t rowBytes = ntohl(wordAt(48));
    int found = 0;
    for (auto y = std::size_t(area.y); y < std::size_t(area.y + area.height); ++y)
        for (auto x = std::size_t(area.x); x < std::size_t(area.x + area.width); ++x)
            found += int(wordAt(firstRow + y * rowBytes + 4 * x) & 0xFFFFFF) == rgb;
    return found;
}

void VirtualDisplay::onWindow(const std::string& action, double delay) const {
    const auto command = fmt::format("sleep {} && timeout 120 xdotool search --sync --name '^Kelpwick$' {} {}", delay,
                                     action, delay > 0 ? "&" : "");
    EXPECT_EQ(std::system(command.c_str()), 0) << action;
}

} // namespace kelp
