#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelp {

// What the name of a file that is to take the save's place, or to be its copy, adds to the save's name, before six
// letters or digits.
inline constexpr std::string_view NEW_FILE_SUFFIX = ".new-";

// Whether `name` is one that mkstemp or mkdtemp makes of `start` + "XXXXXX".
bool isTemporaryName(std::string_view name, std::string_view start);

// A file that the game writes under a temporary name, to rename it once it is whole, carries a mark until then, so
// that a later start can tell one that a kill left behind from a file of the player's that happens to have such a
// name. The mark is an extended attribute, which leaves what the file holds as it is. Where the file system keeps none,
// the file stays unmarked, and a kill leaves it for good.
void markUnfinished(int descriptor);
// Takes the mark off, as soon as the file has taken its place: a copy that kept the mark could be taken for a leftover.
// Taken off before the rename, a kill in between would leave an unfinished file that no start can tell from a player's.
void unmarkUnfinished(const std::filesystem::path& file);
// Whether `file` is a regular file, and not a link, that carries the mark.
bool isUnfinished(const std::filesystem::path& file);

// An empty file of a name that no other has, marked as unfinished, and deleted with the journal that SQLite may have
// left beside it when it goes, unless it has taken another's place. Where the file system makes files without a name,
// the name appears only with the mark.
struct FreshFile {
    // `name` ends in XXXXXX. The path stays empty if no file can be made.
    explicit FreshFile(std::string name);
    ~FreshFile();
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;

    // Renames the file onto `name`, and only then takes its mark off: a kill before the rename leaves a marked file,
    // which the next start removes, and one right after it a marked `name`, whose mark the next start takes off.
    // Unmarked first, a file that a kill left could not be told from one of the player's, and would stay for good. The
    // file is then no longer this one's to delete. False if the rename fails, and errno tells why.
    bool takeName(const std::filesystem::path& name);

    std::filesystem::path path;
};

} // namespace kelp
