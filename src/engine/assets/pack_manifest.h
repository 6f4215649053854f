#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kelp {

// The files that the manifest in a pack's folder lists, all of which have that extension. Throws FatalError if the
// manifest is missing or damaged.
std::vector<std::filesystem::path> filesOfPack(const std::filesystem::path& folder, std::string_view extension);

} // namespace kelp
