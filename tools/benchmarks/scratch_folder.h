#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kelp {

// Points the data folder at a scratch folder, so that the player's save is left alone.
class ScratchFolder {
public:
    ScratchFolder() {
        if (const char* current = std::getenv(VARIABLE))
            previous_ = current;
        setenv(VARIABLE, path_.c_str(), 1);
    }
    ~ScratchFolder() {
        setenv(VARIABLE, previous_.c_str(), 1);
        std::filesystem::remove_all(path_);
    }

private:
    static constexpr const char* VARIABLE = "XDG_DATA_HOME";

    std::string previous_;
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("kelpwick-bench-" + std::to_string(getpid()));
};

} // namespace kelp
