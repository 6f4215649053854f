/*
 * Gives tests a home folder of their own, a limit on file size, paths of an exact length and
 * descriptors that refuse data. The two classes act in their constructors and clean up in their
 * destructors. What they change (environment variables, a resource limit, the handling of a
 * signal) holds for the whole process.
 */
#include "support/temporary_home.h"

#include "platform/folders.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace kelp {

std::filesystem::path temporaryFolder(const std::string& start) {
    // mkdtemp() writes the six characters it picks over the Xs, so the same string then holds the
    // folder's real name.
    std::string pattern = std::filesystem::temp_directory_path() / (start + "XXXXXX");
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

TemporaryHome::TemporaryHome() : root(temporaryFolder("kelpwick-test-")) {
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    std::filesystem::create_directories(dataFolder());
    std::filesystem::create_directories(configFolder());
}

// The variables stay as they are, so that a later test without a home of its own cannot reach the player's save.
TemporaryHome::~TemporaryHome() {
    // With an error code remove_all() reports a failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN); // the write is to fail, not the process
    // The hard limit stays as it was, since without privileges it could not be raised again when
    // the destructor restores the old values.
    const rlimit limit{bytes, before.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
}

std::filesystem::path folderOfLength(const std::filesystem::path& base, std::size_t length) {
    std::string folder = std::filesystem::canonical(base).string();
    if (length < folder.size() + 2)
        throw std::runtime_error("no folder below " + folder + " has a name so short");
    // Names of at most 200 bytes, the last of what is left.
    while (folder.size() < length) {
        const std::size_t left = length - folder.size();
        // Each name needs a slash too. With 202 bytes left, a name of 200 would leave one byte, a
        // slash without a name; a name of 100 leaves 101, which the next round fills.
        folder += '/' + std::string(left > 201 ? 100 : left - 1, 'f');
    }
    std::filesystem::create_directories(folder);
    return folder;
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int descriptorThatTakesNothing(bool isPipe) {
    if (!isPipe)
        return open("/dev/full", O_WRONLY | O_CLOEXEC);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    close(ends[0]);
    return ends[1];
}

} // namespace kelp
