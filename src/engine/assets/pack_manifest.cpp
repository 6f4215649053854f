#include "engine/assets/pack_manifest.h"

#include "engine/core/error.h"
#include "engine/core/file_stream.h"

#include <fmt/core.h>

namespace kelp {

// A manifest is a signature line, the names of the files and a last line that shows it to be whole.
std::vector<std::filesystem::path> filesOfPack(const std::filesystem::path& folder, std::string_view extension) {
    const std::string manifest = folder / "manifest";
    InputFile in(manifest);
    if (!in)
        throw FatalError(fmt::format("The pack manifest {} is missing or cannot be read.", manifest));
    std::vector<std::filesystem::path> files;
    std::string line;
    if (std::getline(in, line) && line == "kelpwick pack 1") {
        while (std::getline(in, line) && line.ends_with(extension) && line.find('/') == line.npos)
            files.push_back(folder / line);
        if (line == "end")
            return files;
    }
    throw FatalError(fmt::format("The pack manifest {} is damaged.", manifest));
}

} // namespace kelp
