/*
 * Turns a name into a parsed file and one of its animations, reading the file only if the map does
 * not hold it yet.
 */
#include "engine/animation/animation_library.h"

#include "engine/core/file_stream.h"

#include <fmt/core.h>

namespace kelp {

AnimationLibrary::Entry AnimationLibrary::find(std::string_view name) {
    const auto colon = name.find(':');
    const auto fileName = name.substr(0, colon);
    auto found = files.find(fileName);
    if (found == files.end()) {
        const std::string path = folder / fmt::format("{}.anim", fileName);
        InputFile in(path);
        if (!in)
            throw std::runtime_error(fmt::format("The animation file {} cannot be read.", path));
        const std::string text(std::istreambuf_iterator<char>(in), {});
        // A parse that throws adds nothing, so the next request reads the file again. Map entries
        // do not move when others are added, which keeps earlier entries valid.
        found = files.emplace(fileName, AnimationFile::parse(text, path)).first;
    }
    const AnimationFile& file = found->second;
    // front() has an element, because the parser refuses a file without animations.
    const auto* animation = colon == name.npos ? &file.animations.front() : file.findAnimation(name.substr(colon + 1));
    if (!animation)
        throw std::runtime_error(fmt::format("There is no animation {}.", name));
    return {&file, animation};
}

} // namespace kelp
