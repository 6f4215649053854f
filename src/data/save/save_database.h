#pragma once

#include "data/save/earlier_edition.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

namespace kelp {

class MySQL;
enum class CopyFault;
struct FreshFile;

// Names the game's save set and the earlier edition's files.
inline constexpr std::string_view APP_PREFIX = "kelw";
inline constexpr std::string_view GAME_SAVE_SET = "game_kelw";
inline constexpr std::string_view SAVE_FILE_NAME = "save.db";

// An open SQLite file and the save tables that have been asked of it. In the game the SQLiteManager owns the one there
// is; tools make their own. A file that cannot be opened, read or written is a FatalError, and is left as it is.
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

    // Throws the FatalError that tells the player what is wrong ("is damaged at ...") and how to start afresh.
    [[noreturn]] void refuse(const std::string& problem) const;
    // Copies the file to a new name beside it, never over an earlier copy. The first copy holds the file as the start
    // found it, so later calls give that one again.
    std::filesystem::path keepCopy();
    // True when the start found the file damaged and wrote every row into a new file beside it.
    bool isWrittenAnew() const { return writtenAnew; }
    // Puts that file in the save's place, once the game has found its rows sound, so that a start that stops leaves the
    // save as it was. Until then the table reads and writes the new file, which is deleted if it never takes the place.
    void placeFileWrittenAnew();
    // The keys that the index of a damaged file held and its rows no longer name: their rows are lost, or the index
    // was what the damage hit.
    const std::set<std::string>& keysOnlyInIndex() const { return keysOnlyInIndex_; }

    // SQLite running out of memory says nothing against the file: this throws std::bad_alloc for it, which the game
    // ends with its own sentence.
    static void passOnWantOfMemory(const SQLite::Exception& error);
    // Whether SQLite failed because the file is damaged, rather than for want of room, a lock or the like.
    static bool isDamage(const SQLite::Exception& error);
    // The longest full name, in bytes, of a file that SQLite opens: it refuses one whose journal's name, which adds
    // "-journal", would be longer than its file layer takes.
    static std::size_t longestName();
    // Whether SQLite would refuse `file` for its name, which it takes with the links in it followed.
    static bool isNameTooLong(const std::filesystem::path& file);

private:
    // What the name of a file that is to take the save's place adds to the save's name, before six letters or digits.
    static constexpr std::string_view NEW_FILE_SUFFIX = ".new-";

    // A full disk or another program's lock says nothing against the file itself: the next start may well succeed.
    static bool isPassing(const SQLite::Exception& error);
    // Throws the FatalError that asks the player to free the file `file` and try again.
    [[noreturn]] static void cannotReach(const std::filesystem::path& file, const SQLite::Exception& error);
    // Writes that a view or a trigger takes over would not land as the game wrote them.
    void refuseRedirectedWrites(const std::string& tableName);
    // A table whose declared types are not the game's is another program's, unless it has the game's three columns
    // alone and holds text in them as the game wrote it: then the damage hit the schema's text, which `damagedColumns`
    // tells, and the table is written anew with the game's own definition.
    void refuseForeignColumns(const std::string& tableName);
    bool holdsGameText(const std::string& tableName);
    // A key twice, or none, would be read other than as it was written. A file that fails SQLite's integrity check, or
    // whose schema is damaged, is written anew if its table's rows all read, each key once or twice with one value,
    // and the new file loses nothing that the damaged one holds, and refused if not. A file without the game's table
    // is refused if it is damaged or holds other tables.
    void checkRows(const std::string& tableName);
    std::vector<std::string> integrityFaults();
    void refuseLostRows(const std::string& tableName, const std::vector<std::string>& faults);
    // Rows that the damage took out of the table's tree may still lie on pages that no tree holds: a new file would
    // lose them. The pages `rowPages` are the table's own.
    void refuseRowsOutsideTable(const std::string& tableName, const std::set<std::int64_t>& rowPages);
    void writeAnew(const std::string& tableName);
    [[noreturn]] void cannotWriteAnew(const std::string& cause) const;
    // Throws the FatalError that tells, by errno, why no copy of the file can be kept in `folder`.
    [[noreturn]] void cannotKeepCopy(CopyFault fault, const std::filesystem::path& folder) const;
    // Throws the FatalError that asks the player to move the data folder to one of a shorter name.
    [[noreturn]] void nameTooLong(std::string_view problem) const;
    void open(const std::filesystem::path& file);
    void removeLeftNewFiles() const;
    // A save that can never be written, because the file is read-only or its table refuses the game's rows, is a
    // FatalError; one that fails for the time being is not.
    void tryWriting(MySQL& table);

    static bool isReadOnly(const SQLite::Exception& error);
    // Throws the FatalError that asks the player to make the file writable.
    [[noreturn]] void cannotWrite(const SQLite::Exception& error) const;

    std::filesystem::path path;
    // The file that `path` leads to. A save in a folder that is synced elsewhere may be a link: a file written anew
    // replaces the file that the link leads to, so that the link stays.
    std::filesystem::path place;
    EarlierEdition earlier;
    std::unique_ptr<SQLite::Database> database;
    std::map<std::string, std::unique_ptr<MySQL>> mysqls;
    bool isChecked = false;
    bool writtenAnew = false;
    std::unique_ptr<FreshFile> fileWrittenAnew; // until it takes the save's place
    std::filesystem::path keptCopy;
    std::set<std::string> keysOnlyInIndex_;
    std::string damagedColumns; // what the damage made of the declared types, where it hit them
};

} // namespace kelp
