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

// Which side of a copy failed.
enum class CopyFault { None, Reading, Writing };

// Copies what `from` holds, from where it stands to its end, to `to`. Copies in libraries report a copy that a full
// disk cuts short as an input/output error; here errno tells the cause of a fault.
CopyFault copyBytes(int from, int to);

// Syncs the folder, so that a file made, renamed or removed in it lasts through a power cut. A file system that cannot
// sync a folder counts as done. On failure errno tells why.
bool syncFolder(const std::filesystem::path& folder);

// Whether `name` is one that mkstemp or mkdtemp makes of `start` + "XXXXXX".
bool isTemporaryName(std::string_view name, std::string_view start);

// A file that the game writes under a temporary name, to rename it once it is whole, carries a mark until then, so
// that a later start can tell one that a kill left behind from a file of the player's that happens to have such a
// name. The mark is an extended attribute, which leaves what the file holds as it is. Where the file system keeps none,
// the file stays unmarked, and a kill leaves it for good.
void markUnfinished(int descriptor);
// Takes the mark off, as it must be before the file takes its place: a copy that kept the mark could be taken for a
// leftover.
void unmarkUnfinished(const std::filesystem::path& file);
// Whether `file` is a regular file, and not a link, that carries the mark.
bool isUnfinished(const std::filesystem::path& file);

} // namespace kelp
