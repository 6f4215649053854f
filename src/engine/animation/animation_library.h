#pragma once

#include "engine/animation/animation_file.h"

#include <filesystem>

namespace kelp {

// The .anim files of one folder, each read when it is first asked for and then kept.
class AnimationLibrary {
public:
    // Valid for as long as the library lives.
    struct Entry {
        const AnimationFile* file;
        const AnimationFile::Animation* animation;
    };

    explicit AnimationLibrary(std::filesystem::path folder) : folder(std::move(folder)) {}

    // `name` is "FILE:ANIMATION", or "FILE" for the file's first animation. Throws std::runtime_error if the file is
    // missing or malformed or has no such animation.
    Entry find(std::string_view name);

private:
    std::filesystem::path folder;
    std::map<std::string, AnimationFile, std::less<>> files;
};

} // namespace kelp
