#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
} // namespace SQLite

namespace kelp {

// A save that SQLite cannot open, or whose schema it cannot read, may still hold every row: the damage may have hit
// only the schema's rows, the header's count of pages, or a field of the header that the game writes alike in every
// save. Such a file is read as a repair reads it, from a copy in memory, so that the file itself stays as it was.
struct RepairedRead {
    std::unique_ptr<SQLite::Database> database; // the copy, read-only, past faults of its schema
    std::string bytes;                          // the copy's, from which its pages are read
    std::vector<std::string> faults;            // why SQLite could not read the file as it stands
};

// Reads `file` so: as it stands, and where that does not read, with the header's constant fields put back as the game
// writes them. Nothing where the game's table `tableName` reads neither way, or where the schema that SQLite reads
// holds more than that table, which a new file would lose. `cause` is what SQLite said of the file.
std::optional<RepairedRead> readAsRepair(const std::filesystem::path& file, const std::string& tableName,
                                         const std::string& cause);

} // namespace kelp
