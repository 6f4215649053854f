#pragma once

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kelp {

// Where the running program is.
std::filesystem::path programFolder();

// The read-only files that ship with the game: packs/, CSV/, animations/, web/ and settings.toml, in
// ../share/games/kelpwick from the program, away from the data folder.
std::filesystem::path assetFolder();

// Where the game keeps what it writes: $XDG_DATA_HOME/kelpwick. It exists while a game runs.
std::filesystem::path dataFolder();

// Where the player's own settings are: $XDG_CONFIG_HOME/kelpwick. It need not exist.
std::filesystem::path configFolder();

// The link, at `path` or on the way to it, that leads nowhere and so is why nothing is there; it may lead to a disk
// that is not mounted now. None if something is there, or if nothing is for another reason.
std::optional<std::filesystem::path> linkToNothingOnTheWay(const std::filesystem::path& path);

// Whether there is a file at `path` for the game to read. Only a plain "no such file" means none. Anything else, such
// as a folder or a pipe that would keep the game waiting for ever, a link to nothing, or a folder on the way that
// cannot be entered, is a FatalError that names it and ends with `advice` (for instance "; to start afresh, ...").
bool hasFile(const std::filesystem::path& path, std::string_view advice = {});

// Writes `bytes` to a fresh file beside `path`, which then takes its place, so that the file is whole or as it was.
// Whatever stood at the fresh file's name, such as a pipe that would keep the game waiting, is removed first. On
// failure errno tells why.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

// An open file, closed when it goes; closing it lets go of its locks.
struct OpenFile {
    // Not blocking by default, in case a pipe has taken the file's place since it was looked at.
    explicit OpenFile(const std::filesystem::path& file, int flags = O_RDONLY | O_NONBLOCK);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Some file systems tell only now that what was written did not fit.
    bool closeOrFail();

    int descriptor;
};

} // namespace kelp
