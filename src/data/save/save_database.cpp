#include "data/save/save_database.h"

#include "data/save/damaged_file_check.h"
#include "data/save/kept_copy.h"
#include "data/save/repaired_read.h"
#include "data/save/save_table.h"
#include "data/save/sql_text.h"
#include "data/save/sqlite_fault.h"
#include "data/save/written_anew.h"
#include "engine/core/log.h"
#include "platform/folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <sqlite3.h>
#include <utility>

namespace kelp {
namespace {

std::filesystem::path placeOf(const std::filesystem::path& save) {
    std::error_code error;
    std::filesystem::path place;
    if (hasFile(save))
        place = std::filesystem::canonical(save, error);
    return place.empty() || error ? save : place;
}

} // namespace

SaveDatabase::SaveDatabase(std::filesystem::path file)
    : path(std::move(file)), place(placeOf(path)),
      earlier(EarlierEdition::getDirectoryInfoByPlatform(path.parent_path())), faults_(path, place, earlier.folder()) {
    // SQLite would wait for ever on a pipe in place of the file or of one that it keeps beside it, which is beside the
    // file that a link in the save's place leads to.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        hasFile(place.string() + suffix);
    removeLeftNewFiles(path, place);
    open(path);
}

void SaveDatabase::open(const std::filesystem::path& file) {
    try {
        database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BUSY_TIMEOUT_MS);
    } catch (const SQLite::Exception& error) {
        faults_.cannotOpen(error, file);
    }
    // SQLite puts the log of a file in WAL mode into the file when its last connection closes, and removes it: a file
    // that the game refuses stays as it was, log and all. Its checks put the log into the file where they read pages.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SaveDatabase::~SaveDatabase() {
    // A file whose table the game took closes as SQLite closes it, with its log put into it, so that a copy of the
    // file holds what was played.
    const bool isPlayed = std::ranges::any_of(mysqls, [](const auto& table) { return table.second != nullptr; });
    // Closed before a file written anew that never took the save's place is deleted.
    mysqls.clear();
    if (database && isPlayed)
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database.reset();
}

MySQL& SaveDatabase::table(std::string_view setName, bool debugMode) {
    const std::string fullName = std::string(TABLE_PREFIX) + std::string(setName);
    auto& table = mysqls[fullName];
    if (!table) {
        logDebug("MySQLにテーブル{}を生成します", fullName);
        try {
            // A copy read in the file's place holds the game's table alone, and the new file written from it takes
            // nothing else of a schema that SQLite could not read: no view or trigger there redirects a write.
            const std::optional<RepairedRead> repaired = readCopyWhereUnreadable(fullName);
            if (!repaired)
                refuseRedirectedWrites(fullName);
            FileCheck check =
                checkFile(*database, path, fullName, damagedColumnTypes(fullName), repaired ? &*repaired : nullptr);
            if (check.refusal)
                refuse(*check.refusal);
            if (check.isDamaged()) {
                logError("The save {} is damaged ({}).", path.string(), fmt::join(check.faults, "; "));
                writeAnew(fullName, check);
            }
            table = std::make_unique<MySQL>(*this, fullName, debugMode, std::move(check));
            tryWriting(*table);
        } catch (const SQLite::Exception& error) {
            faults_.cannotUse(error);
        }
    }
    return *table;
}

std::optional<RepairedRead> SaveDatabase::readCopyWhereUnreadable(const std::string& tableName) {
    try {
        // SQLite reads the header and the schema for the first statement.
        database->exec("SELECT 1 FROM sqlite_master LIMIT 0");
        return std::nullopt;
    } catch (const SQLite::Exception& error) {
        // A passing fault, such as another program's lock, a file that may not be written and one that SQLite cannot
        // open by its name say nothing of what the file holds, and a copy of it then may be torn.
        const SqliteFault fault = faultOf(error);
        if (fault == SqliteFault::Passing || fault == SqliteFault::ReadOnly || fault == SqliteFault::CannotOpen)
            throw;
        std::optional<RepairedRead> repaired = readAsRepair(path, tableName, error.what());
        if (!repaired)
            throw;
        logWarning("SQLite cannot read the save {} as it stands ({}); a copy of it is read as a repair would.",
                   path.string(), error.what());
        database = std::move(repaired->database);
        return repaired;
    }
}

void SaveDatabase::refuseRedirectedWrites(const std::string& tableName) {
    // Names in SQL ignore case, so "ETC_DATA_..." is the same table to the statements that write it.
    SQLite::Statement query(*database,
                            "SELECT type, name FROM sqlite_master WHERE (type = 'view' AND name = ?1 COLLATE "
                            "NOCASE) OR (type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE) ORDER BY type DESC");
    query.bind(1, tableName);
    if (!query.executeStep())
        return;
    // The game makes no trigger, so whatever one does, it was not meant by the game.
    if (query.getColumn(0).getString() == "view")
        refuse(fmt::format("cannot be used (its table {} is a view)", tableName));
    refuse(fmt::format("cannot be used (saves to it would pass through the trigger {:?})",
                       query.getColumn(1).getString()));
}

std::vector<std::string> SaveDatabase::damagedColumnTypes(const std::string& tableName) {
    std::map<std::string, std::string> types;
    SQLite::Statement query(*database, "SELECT name, upper(type) FROM pragma_table_info(?)");
    query.bind(1, tableName);
    while (query.executeStep())
        types[query.getColumn(0).getString()] = query.getColumn(1).getString();
    if (types.empty())
        return {}; // no table yet
    // A column of another type would turn the text written into something else, such as "1" into "1.0".
    std::vector<std::string> foreign;
    for (const char* column : {"key", "value", "type"}) {
        const auto found = types.find(column);
        if (found == types.end())
            refuse(fmt::format("cannot be used (its table {} has no column \"{}\")", tableName, column));
        if (found->second != "TEXT")
            foreign.push_back(fmt::format("the column \"{}\" of its table {} is {}, not TEXT", column, tableName,
                                          found->second.empty() ? "without a type" : shownInMessage(found->second)));
    }
    if (foreign.empty())
        return {};
    // A disk that damages a byte of the schema's text changes a declared type, and the rows hold what the game wrote.
    if (types.size() == 3 && holdsGameText(tableName))
        return {fmt::format("{}", fmt::join(foreign, "; "))};
    refuse(fmt::format("cannot be used ({})", foreign.front()));
}

bool SaveDatabase::holdsGameText(const std::string& tableName) {
    // Rows that were written through another type than TEXT would hold numbers; an empty table holds no game.
    try {
        SQLite::Statement query(*database,
                                "SELECT count(*), count(*) FILTER (WHERE typeof(key) <> 'text' OR typeof(value) NOT IN "
                                "('text', 'null') OR typeof(type) NOT IN ('text', 'null')) FROM " +
                                    quoted(tableName) + " NOT INDEXED");
        query.executeStep();
        return query.getColumn(0).getInt64() > 0 && query.getColumn(1).getInt64() == 0;
    } catch (const SQLite::Exception& error) {
        if (faultOf(error) != SqliteFault::Damage)
            throw;
        return false;
    }
}

void SaveDatabase::tryWriting(MySQL& table) {
    // Writes back what was loaded and adds a key, as saves do, and then takes it all back. A save that would fail
    // for ever is found now, rather than at every save of the game that is played.
    const std::vector<etc_data> rows = table.storedRows();
    std::string newKey = "~";
    while (std::ranges::any_of(rows, [&](const etc_data& row) { return row.key == newKey; }))
        newKey += '~';
    // A journal that SQLite passed over stands beside the file, and the trial's own would take its name and be deleted
    // at the end. The trial then keeps its journal and its pages in memory, which leaves every file as it was for a
    // start that is refused: nothing of it reaches the disk, since it is rolled back.
    std::error_code ignored;
    const std::string journal = std::string(sqlite3_db_filename(database->getHandle(), "main")) + "-journal";
    const std::string journalMode = database->execAndGet("PRAGMA journal_mode").getString();
    const bool isJournalFound =
        journalMode != "wal" && std::filesystem::exists(std::filesystem::symlink_status(journal, ignored));
    if (isJournalFound)
        database->exec("PRAGMA journal_mode = MEMORY; PRAGMA cache_spill = OFF");
    try {
        SQLite::Transaction transaction(*database); // rolled back when it ends
        for (const etc_data& row : rows)
            table.UpdateRecord(row);
        table.InsertRecord({newKey, "0", "PI"});
    } catch (const SQLite::Exception& error) {
        if (faultOf(error) != SqliteFault::Passing)
            throw;
        // A full disk now says nothing of the next save, which will tell the player if it fails.
        logWarning("The save {} could not be tried for writing ({}).", path.string(), error.what());
    }
    if (isJournalFound)
        database->exec("PRAGMA journal_mode = " + journalMode + "; PRAGMA cache_spill = ON");
}

std::vector<std::string> SaveDatabase::tableNames() {
    std::vector<std::string> names;
    SQLite::Statement query(*database, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (query.executeStep())
        names.push_back(query.getColumn(0).getString());
    return names;
}

std::size_t SaveDatabase::longestName() {
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - std::string_view("-journal").size();
}

bool SaveDatabase::isNameTooLong(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(file, error);
    if (error)
        full = std::filesystem::absolute(file, error);
    return full.string().size() > longestName();
}

std::filesystem::path SaveDatabase::keepCopy() {
    const KeptCopy copy = kelp::keepCopy(path);
    if (copy.path.empty())
        faults_.cannotKeepCopy(copy, writtenAnew);
    return copy.path;
}

void SaveDatabase::writeAnew(const std::string& tableName, const FileCheck& check) {
    if (isNameTooLong(place.string() + std::string(NEW_FILE_SUFFIX) + "XXXXXX"))
        faults_.nameTooLong("is damaged and cannot be written anew");
    auto fresh = std::make_unique<FileWrittenAnew>(place);
    if (fresh->path().empty())
        faults_.cannotWriteAnew(std::strerror(errno));
    fresh->copyFrom(*database, tableName, check.isDefinitionDamaged, check.isSchemaUnreadable, path);
    database.reset();
    if (const auto left = journalLeftBeside(place)) {
        open(path);
        faults_.cannotWriteAnewBeside(*left);
    }
    fileWrittenAnew = std::move(fresh);
    open(fileWrittenAnew->path());
    writtenAnew = true;
}

void SaveDatabase::placeFileWrittenAnew(const std::filesystem::path& copy) {
    if (!fileWrittenAnew)
        return;
    database.reset();
    if (const std::error_code error = fileWrittenAnew->takePlace(place))
        faults_.cannotWriteAnew(error.message());
    fileWrittenAnew.reset();
    open(path);
    logWarning("The rows of the damaged save {} are now in a new file; the file as it was is kept as {}.",
               path.string(), copy.string());
}

} // namespace kelp
