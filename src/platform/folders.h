#pragma once

#include <filesystem>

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

// Whether there is a file at `path` for the game to read. Anything else there, such as a folder or a pipe that would
// keep the game waiting for ever, is a FatalError that names it.
bool hasFile(const std::filesystem::path& path);

} // namespace kelp
