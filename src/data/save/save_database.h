#pragma once

#include "data/save/earlier_edition.h"
#include "data/save/save_faults.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
} // namespace SQLite

namespace kelp {

class MySQL;
class FileWrittenAnew;
struct FileCheck;
struct RepairedRead;

// Names the game's save set and the earlier edition's files.
inline constexpr std::string_view APP_PREFIX = "kelw";
inline constexpr std::string_view GAME_SAVE_SET = "game_kelw";
inline constexpr std::string_view SAVE_FILE_NAME = "save.db";

// An open SQLite file and the save tables that have been asked of it. In the game the SQLiteManager owns the one there
// is; tools make their own. A file that cannot be opened, read or written is a FatalError, and is left as it is.
//
// It puts together what each concern decides on its own: the check of a damaged file (damaged_file_check.h), the file
// that its rows are written into (written_anew.h), the copy kept of it (kept_copy.h), and the sentences that stop the
// game (save_faults.h).
class SaveDatabase {
public:
    // Long enough to outwait someone who is looking at the file, short enough not to freeze the game.
    static constexpr int BUSY_TIMEOUT_MS = 200;

    explicit SaveDatabase(std::filesystem::path file);
    ~SaveDatabase();

    // The table "etc_data_" + setName. The first request loads it, creating it and importing into it if need be.
    MySQL& table(std::string_view setName, bool debugMode = false);
    std::vector<std::string> tableNames();

    const std::filesystem::path& file() const { return path; }
    SQLite::Database& connection() { return *database; }
    EarlierEdition& earlierEdition() { return earlier; }
    const SaveFaults& faults() const { return faults_; }

    // Throws the FatalError that tells the player what is wrong ("is damaged at ...") and how to start afresh.
    [[noreturn]] void refuse(const std::string& problem) const { faults_.refuse(problem); }
    // Copies the file to a new name beside it, never over an earlier copy, or names a copy that already holds it.
    std::filesystem::path keepCopy();
    // True when the start found the file damaged and wrote every row into a new file beside it.
    bool isWrittenAnew() const { return writtenAnew; }
    // Puts that file in the save's place, once the game has found its rows sound and kept the damaged file as `copy`,
    // so that a start that stops leaves the save as it was. Until then the table reads and writes the new file, which
    // is deleted if it never takes the place.
    void placeFileWrittenAnew(const std::filesystem::path& copy);

    // The longest full name, in bytes, of a file that SQLite opens: it refuses one whose journal's name, which adds
    // "-journal", would be longer than its file layer takes.
    static std::size_t longestName();
    // Whether SQLite would refuse `file` for its name, which it takes with the links in it followed.
    static bool isNameTooLong(const std::filesystem::path& file);

private:
    // Writes that a view or a trigger takes over would not land as the game wrote them.
    void refuseRedirectedWrites(const std::string& tableName);
    // A table whose declared types are not the game's is another program's, unless it has the game's three columns
    // alone and holds text in them as the game wrote it: then the damage hit the schema's text, and the faults returned
    // say what it made of the types.
    std::vector<std::string> damagedColumnTypes(const std::string& tableName);
    bool holdsGameText(const std::string& tableName);
    // Where SQLite cannot read the file's header or schema, the file is left as it is, and a copy of it read as a
    // repair would read it becomes the connection, unless the game's table does not read so; then SQLite's failure is
    // thrown.
    std::optional<RepairedRead> readCopyWhereUnreadable(const std::string& tableName);
    void writeAnew(const std::string& tableName, const FileCheck& check);
    void open(const std::filesystem::path& file);
    // A save that can never be written, because the file is read-only or its table refuses the game's rows, is a
    // FatalError; one that fails for the time being is not.
    void tryWriting(MySQL& table);

    std::filesystem::path path;
    // The file that `path` leads to. A save in a folder that is synced elsewhere may be a link: a file written anew
    // replaces the file that the link leads to, so that the link stays.
    std::filesystem::path place;
    EarlierEdition earlier;
    SaveFaults faults_;
    std::unique_ptr<SQLite::Database> database;
    std::map<std::string, std::unique_ptr<MySQL>> mysqls;
    bool writtenAnew = false;
    std::unique_ptr<FileWrittenAnew> fileWrittenAnew; // until it takes the save's place
};

} // namespace kelp
