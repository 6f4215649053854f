#pragma once

#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <istream>
#include <ostream>

namespace kelp {

// Binary file streams in place of std::ifstream and std::ofstream, whose descriptors are closed on exec: a program that
// the game starts, a browser among them, would otherwise hold the file for as long as it runs, and the standard
// streams cannot be asked for that. A file that cannot be opened leaves the stream failed, as theirs do.
class InputFile : public std::istream {
public:
    explicit InputFile(const std::filesystem::path& path);

private:
    __gnu_cxx::stdio_filebuf<char> buffer;
};

// Creates the file, or empties one that is there.
class OutputFile : public std::ostream {
public:
    explicit OutputFile(const std::filesystem::path& path);

    // Flushes, and tells whether everything written arrived, as far as the system says.
    bool close();

private:
    __gnu_cxx::stdio_filebuf<char> buffer;
};

} // namespace kelp
