#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace SQLite {
class Database;
} // namespace SQLite

namespace kelp {

// What the check of a save's file found. A file that fails SQLite's integrity check, or whose schema is damaged, is
// judged by what its rows and pages still hold: it can be written anew where its table's rows all read, each key once
// (a key that reads twice with one value and type is one row that the damage has the tree reach twice), and no key
// that the file holds elsewhere is missing from them.
struct FileCheck {
    std::vector<std::string> faults;    // what makes the file damaged; none for a sound one
    std::optional<std::string> refusal; // why the file cannot be used, as the end of a sentence about the save
    bool isDefinitionDamaged = false;   // its table's declared types, which a new file takes from the game
    // SQLite could not read the file's schema as it stands, and read a copy of it as a repair would: a new file holds
    // the game's table alone, as the game makes it.
    bool isSchemaUnreadable = false;
    // The keys that the index of a damaged file held and its rows no longer name: their rows are lost, or the index was
    // what the damage hit.
    std::set<std::string> keysOnlyInIndex;

    bool isDamaged() const { return !faults.empty(); }
};

struct RepairedRead;

// Checks the file `file`, open as `database`, for the game's table `tableName`. `schemaFaults` are what the damage made
// of the table's declared types, where it hit them. Where SQLite could not read the file as it stands, `database` is
// the copy `repaired` (repaired_read.h), whose bytes are checked in the file's place. A failure of SQLite other than
// damage is thrown.
FileCheck checkFile(SQLite::Database& database, const std::filesystem::path& file, const std::string& tableName,
                    std::vector<std::string> schemaFaults, const RepairedRead* repaired = nullptr);

} // namespace kelp
