#include "data/save/save_database.h"

#include "data/save/save_table.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <new>
#include <sqlite3.h>

namespace kelp {

namespace {
// SQLite running out of memory says nothing against the file.
void passOnWantOfMemory(const SQLite::Exception& error) {
    if ((error.getErrorCode() & 0xff) == SQLITE_NOMEM)
        throw std::bad_alloc();
}
} // namespace

SaveDatabase::SaveDatabase(std::filesystem::path file)
    : path(std::move(file)), earlier(EarlierEdition::getDirectoryInfoByPlatform(path.parent_path())) {
    try {
        database = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BUSY_TIMEOUT_MS);
    } catch (const SQLite::Exception& error) {
        passOnWantOfMemory(error);
        refuse(fmt::format("cannot be opened ({})", error.what()));
    }
}

SaveDatabase::~SaveDatabase() = default;

MySQL& SaveDatabase::table(std::string_view setName, bool debugMode) {
    const std::string fullName = std::string(TABLE_PREFIX) + std::string(setName);
    auto& table = mysqls[fullName];
    if (!table) {
        logDebug("MySQLにテーブル{}を生成します", fullName);
        try {
            refuseRedirectedWrites(fullName);
            table = std::make_unique<MySQL>(*this, fullName, debugMode);
        } catch (const SQLite::Exception& error) {
            passOnWantOfMemory(error);
            if (isPassing(error))
                cannotReach(path, error);
            refuse(fmt::format("cannot be used ({})", error.what()));
        }
    }
    return *table;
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

std::vector<std::string> SaveDatabase::tableNames() {
    std::vector<std::string> names;
    SQLite::Statement query(*database, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (query.executeStep())
        names.push_back(query.getColumn(0).getString());
    return names;
}

bool SaveDatabase::isPassing(const SQLite::Exception& error) {
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY: return true;
    default: return false;
    }
}

void SaveDatabase::cannotReach(const std::filesystem::path& file, const SQLite::Exception& error) {
    throw FatalError(fmt::format("The save {} cannot be reached ({}); see that the disk has room, that the file can be "
                                 "written and that no other program has it open.",
                                 file.string(), error.what()));
}

void SaveDatabase::refuse(const std::string& problem) const {
    // A new file would import the earlier edition again, and the damage may have come from there.
    std::error_code ignored;
    const std::string also = std::filesystem::exists(earlier.folder(), ignored)
                                 ? fmt::format(" and the folder {}", earlier.folder().string())
                                 : "";
    throw FatalError(
        fmt::format("The save {} {}; to start afresh, move that file{} somewhere else.", path.string(), problem, also));
}

std::filesystem::path SaveDatabase::keepCopy() const {
    std::error_code error;
    std::filesystem::path copy = path.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(copy, error); ++n)
        copy = fmt::format("{}.damaged-{}", path.string(), n);
    if (!std::filesystem::copy_file(path, copy, error)) {
        const std::string cause = error.message();
        std::filesystem::remove(copy, error); // half a copy would pass for a whole one
        refuse(fmt::format("is damaged and no copy of it can be kept ({})", cause));
    }
    return copy;
}

} // namespace kelp
