#pragma once

#include "data/save/unfinished_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace SQLite {
class Database;
} // namespace SQLite

namespace kelp {

// The new file that a damaged save's rows are written into. It is made beside the file that it is to replace, since a
// file cannot be renamed onto another file system, and it carries the mark of an unfinished file until it has taken
// that file's place. A file that never does is deleted with this object, and one that a killed start left behind is
// removed by the next (removeLeftNewFiles()).
class FileWrittenAnew {
public:
    // An empty file beside `place`. Its path is empty if it cannot be made, and errno tells why.
    explicit FileWrittenAnew(const std::filesystem::path& place);

    const std::filesystem::path& path() const { return fresh.path; }
    // Every table, index, view and trigger of `from`, made by its own statement, with their rows, and the permissions
    // of the file `like`. The game's table `game` is made by the game's own statement where `isDefinitionDamaged`, and
    // is all that is made where `isSchemaUnreadable`.
    void copyFrom(SQLite::Database& from, const std::string& game, bool isDefinitionDamaged, bool isSchemaUnreadable,
                  const std::filesystem::path& like);
    // Renames the file onto `place`, and only then takes its mark off. No connection may have it open.
    std::error_code takePlace(const std::filesystem::path& place);

private:
    FreshFile fresh;
};

// The journal or log beside `place` that SQLite would take for the new file's own, and so damage it; nothing if there
// is none.
std::optional<std::string> journalLeftBeside(const std::filesystem::path& place);

// Removes the new files that a start killed while it wrote a damaged save anew left beside the save `save` and beside
// the file `place` that it leads to, with their journals, and takes the mark off a file that was killed right after it
// took its name.
void removeLeftNewFiles(const std::filesystem::path& save, const std::filesystem::path& place);

} // namespace kelp
