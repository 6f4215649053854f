#pragma once

#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace kelp {

// A new folder in the temporary folder, named `start` and six letters or digits.
std::filesystem::path temporaryFolder(const std::string& start);

// Points dataFolder() and configFolder() into a fresh temporary folder, creates both, and removes it all afterwards.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

// While it lives, a write that would take a file past `bytes` fails, much as on a full disk ("File too large").
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
};

// A descriptor open for writing that takes nothing: /dev/full, or a pipe that nobody reads, whose writes raise SIGPIPE.
// It is closed on exec; -1 if it cannot be had.
int descriptorThatTakesNothing(bool isPipe);

// A new folder below `base` whose full name, with the links in `base` followed, is `length` bytes long.
std::filesystem::path folderOfLength(const std::filesystem::path& base, std::size_t length);

// Creates the file's folder too.
void writeFile(const std::filesystem::path& path, const std::string& content);
std::string readFile(const std::filesystem::path& path);

} // namespace kelp
