#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelp {

// The bytes of a file, or nothing if it cannot be opened or read to its end. Unlike copying a stream's buffer, which
// stops quietly at a failed allocation and leaves a file that reads as damaged, it lets std::bad_alloc through.
std::optional<std::string> fileBytes(const std::filesystem::path& file);

} // namespace kelp
