/*
 * Reads a whole file into a string, or gives nothing if reading stops before the end.
 */
#include "engine/core/file_bytes.h"

#include "engine/core/file_stream.h"

namespace kelp {

std::optional<std::string> fileBytes(const std::filesystem::path& file) {
    InputFile in(file);
    std::string bytes;
    char buffer[1 << 16];
    // The last, shorter block fails read() but still has bytes: 70000 come as 65536 and 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (!in.eof())
        return std::nullopt;
    return bytes;
}

} // namespace kelp
