#include "data/save/written_anew.h"

#include "data/save/durable_copy.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/sql_text.h"
#include "engine/core/file_stream.h"
#include "engine/core/log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <set>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

// A damaged file whose rows all read is written into a new file, which takes the save's place once the game has found
// the rows sound; a start that is killed meanwhile leaves the new file for the next start to remove.

namespace kelp {
namespace {

// Copies the rows of `table`. Those of the game's table are read from the table itself, where a key that the damage has
// the tree reach twice reads twice, with one value: it is copied once.
void copyRows(SQLite::Database& from, SQLite::Database& to, const std::string& table, bool isGames) {
    SQLite::Statement rows(from, "SELECT * FROM " + quoted(table) + (isGames ? " NOT INDEXED" : ""));
    int keyColumn = -1;
    for (int column = 0; isGames && column < rows.getColumnCount(); ++column)
        if (std::string_view(rows.getColumnName(column)) == "key")
            keyColumn = column;
    std::set<std::string> keys;
    std::string places = "?";
    for (int column = 1; column < rows.getColumnCount(); ++column)
        places += ", ?";
    SQLite::Statement insert(to, "INSERT INTO " + quoted(table) + " VALUES (" + places + ")");
    while (rows.executeStep()) {
        if (keyColumn >= 0 && !keys.insert(rows.getColumn(keyColumn).getString()).second)
            continue;
        for (int column = 0; column < rows.getColumnCount(); ++column) {
            const SQLite::Column value = rows.getColumn(column);
            switch (value.getType()) {
            case SQLITE_INTEGER: insert.bind(column + 1, value.getInt64()); break;
            case SQLITE_FLOAT: insert.bind(column + 1, value.getDouble()); break;
            case SQLITE_TEXT: insert.bind(column + 1, value.getString()); break;
            case SQLITE_BLOB: insert.bind(column + 1, value.getBlob(), value.getBytes()); break;
            default: insert.bind(column + 1); break;
            }
        }
        insert.exec();
        insert.reset();
    }
}

// Every table, index, view and trigger of `from`, made by its own statement: the tables with their rows first, so that
// no trigger fires while they are copied. The game's table `game` is made by the game's own statement where
// `isDefinitionDamaged`, and alone where `isSchemaUnreadable`: the rows of a damaged schema say nothing for sure.
void copyInto(SQLite::Database& from, SQLite::Database& to, const std::string& game, bool isDefinitionDamaged,
              bool isSchemaUnreadable) {
    SQLite::Transaction transaction(to);
    if (isSchemaUnreadable) {
        to.exec(tableDefinition(game));
        copyRows(from, to, game, true);
        transaction.commit();
        return;
    }
    SQLite::Statement objects(from, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT "
                                    "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type <> 'table', type = 'trigger', rowid");
    while (objects.executeStep()) {
        const std::string name = objects.getColumn(1).getString();
        const bool isGames = objects.getColumn(0).getString() == "table" && name == game;
        to.exec(isGames && isDefinitionDamaged ? tableDefinition(name) : objects.getColumn(2).getString());
        if (objects.getColumn(0).getString() == "table")
            copyRows(from, to, name, isGames);
    }
    transaction.commit();
}

// Whether a connection holds the file whose index of its log is `index`: each holds a read lock on the index's byte 128
// for as long as it has the file open in WAL mode, and a program that ends without closing it leaves the index, with
// no lock. The game's own connection to the file is closed by now, so any lock is another's: a lock of the open file
// itself, unlike a process's, conflicts with the locks of this process too. An index that cannot be looked at counts
// as held.
bool isHeld(const std::string& index) {
    const int descriptor = open(index.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return errno != ENOENT;
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool isLocked = fcntl(descriptor, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    close(descriptor);
    return isLocked;
}

// SQLite takes a journal or a log of 0 bytes for none, rolls a journal into the file only where its first byte is not
// 0, and reads any other log. A log of 0 bytes that another connection holds may be written next, and its next write
// would go to the new file.
bool isHot(const std::string& left) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(left, error)))
        return true;
    const bool isLog = left.ends_with("-wal");
    if (std::filesystem::file_size(left, error) == 0 && !error)
        return isLog && isHeld(left.substr(0, left.size() - std::string_view("-wal").size()) + "-shm");
    if (isLog)
        return true;
    char first = 0;
    InputFile(left).get(first);
    return first != 0;
}

} // namespace

// A start killed while a damaged save was written anew leaves the new file beside the save, with its journal. Only
// the one running copy of the game uses the folder, so no such file is still in use; and only a file that carries the
// mark of an unfinished one is surely the game's. A start killed right after such a file took its name leaves the file
// marked, the save or its copy, and loses nothing when the mark comes off.
void removeLeftNewFiles(const std::filesystem::path& path, const std::filesystem::path& place) {
    std::vector<std::filesystem::path> left;
    // A new file is made beside the file that a link in the save's place leads to, and a copy's draft beside the save.
    for (const std::filesystem::path& file : place == path ? std::vector{path} : std::vector{path, place}) {
        const std::string start = file.filename().string() + std::string(NEW_FILE_SUFFIX);
        std::error_code error;
        for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (!name.starts_with(file.filename().string()) || !isUnfinished(entry->path()))
                continue;
            if (isTemporaryName(name, start))
                left.push_back(entry->path());
            else
                unmarkUnfinished(entry->path());
        }
    }
    for (const std::filesystem::path& file : left) {
        std::error_code ignored;
        const std::filesystem::path journal = file.string() + "-journal";
        if (std::filesystem::symlink_status(journal, ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(journal, ignored);
        if (std::filesystem::remove(file, ignored))
            logWarning("Removed {}, which an interrupted start left behind.", file.string());
    }
}

FileWrittenAnew::FileWrittenAnew(const std::filesystem::path& place)
    : fresh(place.string() + std::string(NEW_FILE_SUFFIX) + "XXXXXX") {}

void FileWrittenAnew::copyFrom(SQLite::Database& from, const std::string& game, bool isDefinitionDamaged,
                               bool isSchemaUnreadable, const std::filesystem::path& like) {
    std::error_code ignored;
    if (const auto found = std::filesystem::status(like, ignored); !ignored)
        std::filesystem::permissions(path(), found.permissions(), ignored);
    SQLite::Database target(path().string(), SQLite::OPEN_READWRITE, SaveDatabase::BUSY_TIMEOUT_MS);
    copyInto(from, target, game, isDefinitionDamaged, isSchemaUnreadable);
}

std::error_code FileWrittenAnew::takePlace(const std::filesystem::path& place) {
    if (!fresh.takeName(place))
        return {errno, std::generic_category()};
    // Until then a power cut may bring the damaged file back, which the next start writes anew again.
    if (!syncFolder(place.parent_path()))
        logWarning("The folder of the save {} could not be synced ({}).", place.string(), std::strerror(errno));
    return {};
}

std::optional<std::string> journalLeftBeside(const std::filesystem::path& place) {
    // SQLite has rolled back a journal of the save's and emptied its log by now, unless another program is writing
    // them; a journal whose first byte is 0 it passes over.
    std::error_code ignored;
    for (const char* suffix : {"-journal", "-wal"})
        if (const std::string left = place.string() + suffix;
            std::filesystem::exists(std::filesystem::symlink_status(left, ignored)) && isHot(left))
            return left;
    return std::nullopt;
}

} // namespace kelp
