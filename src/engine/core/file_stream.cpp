/*
 * Opens files through plain descriptors with O_CLOEXEC and hands each to a filebuf that the stream
 * holds as a member.
 */
#include "engine/core/file_stream.h"

#include <fcntl.h>
#include <unistd.h>

namespace kelp {
namespace {

// The buffer owns the descriptor once it is open.
__gnu_cxx::stdio_filebuf<char> bufferOf(int descriptor, std::ios::openmode mode) {
    __gnu_cxx::stdio_filebuf<char> buffer(descriptor, mode | std::ios::binary);
    // An unopened filebuf has not taken the descriptor over, so it would leak.
    if (descriptor >= 0 && !buffer.is_open())
        ::close(descriptor);
    return buffer;
}

} // namespace

InputFile::InputFile(const std::filesystem::path& path)
    : std::istream(nullptr), buffer(bufferOf(open(path.c_str(), O_RDONLY | O_CLOEXEC), std::ios::in)) {
    // The base is built before the member, so it starts without a buffer. Attaching one clears the
    // stream's state, which is why failbit is set afterwards.
    rdbuf(&buffer);
    if (!buffer.is_open())
        setstate(std::ios::failbit);
}

OutputFile::OutputFile(const std::filesystem::path& path)
    : std::ostream(nullptr),
      buffer(bufferOf(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666), std::ios::out)) {
    rdbuf(&buffer);
    if (!buffer.is_open())
        setstate(std::ios::failbit);
}

bool OutputFile::close() {
    if (!buffer.close())
        setstate(std::ios::failbit);
    return !fail();
}

} // namespace kelp
