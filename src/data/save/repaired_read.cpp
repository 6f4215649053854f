#include "data/save/repaired_read.h"

#include "data/save/sql_text.h"
#include "data/save/sqlite_fault.h"
#include "engine/core/file_bytes.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstring>
#include <new>
#include <sqlite3.h>
#include <string_view>

namespace kelp {
namespace {

constexpr std::size_t HEADER_SIZE = 100;

// The fields of the header that the game writes alike in every save: SQLite's magic string, pages of 4096 bytes, the
// fractions of a page that a cell's payload may take, the fourth format of the schema and text in UTF-8.
struct HeaderField {
    std::size_t at;
    std::string_view bytes;
};
constexpr HeaderField CONSTANT_HEADER[] = {{0, std::string_view("SQLite format 3\0", 16)},
                                           {16, std::string_view("\x10\0", 2)},
                                           {21, "\x40\x20\x20"},
                                           {44, std::string_view("\0\0\0\4", 4)},
                                           {56, std::string_view("\0\0\0\1", 4)}};

std::string withConstantHeader(std::string bytes) {
    for (const HeaderField& field : CONSTANT_HEADER)
        bytes.replace(field.at, field.bytes.size(), field.bytes);
    // The versions that write and read the file, which are both 1 for a rollback journal and both 2 for a log.
    const auto isMode = [&](char mode) { return bytes[18] == mode && bytes[19] == mode; };
    if (!isMode(1) && !isMode(2))
        bytes.replace(18, 2, "\1\1");
    return bytes;
}

// A read-only database in memory that holds `bytes`, and takes the file's own length over a larger count of pages in
// its header, as it passes over faults of its schema. Nothing where SQLite does not take the bytes.
std::unique_ptr<SQLite::Database> openCopy(const std::string& bytes) {
    auto database = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
    auto* const buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!buffer)
        throw std::bad_alloc();
    std::memcpy(buffer, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // SQLite frees the buffer with the database, or at once where it fails.
    const int code = sqlite3_deserialize(database->getHandle(), "main", buffer, size, size,
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (code == SQLITE_NOMEM)
        throw std::bad_alloc();
    if (code != SQLITE_OK)
        return nullptr;
    database->exec("PRAGMA writable_schema = ON");
    return database;
}

bool readsGameAlone(SQLite::Database& database, const std::string& tableName) {
    try {
        SQLite::Statement rows(database, "SELECT key, value, type FROM " + quoted(tableName) + " NOT INDEXED");
        while (rows.executeStep()) {
        }
        // The tables and views that SQLite read from the schema; a trigger would be the file's own, not the game's.
        SQLite::Statement others(database, "SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND name NOT IN (?1, "
                                           "'sqlite_schema')");
        others.bind(1, tableName);
        return !others.executeStep();
    } catch (const SQLite::Exception& error) {
        faultOf(error);
        return false;
    }
}

} // namespace

std::optional<RepairedRead> readAsRepair(const std::filesystem::path& file, const std::string& tableName,
                                         const std::string& cause) {
    const std::optional<std::string> found = fileBytes(file);
    if (!found || found->size() < HEADER_SIZE)
        return std::nullopt;
    RepairedRead read{nullptr, *found, {cause}};
    read.database = openCopy(read.bytes);
    if (read.database && readsGameAlone(*read.database, tableName))
        return read;
    read.bytes = withConstantHeader(std::move(read.bytes));
    read.database = openCopy(read.bytes);
    if (!read.database || !readsGameAlone(*read.database, tableName))
        return std::nullopt;
    read.faults.push_back("fields of its header that the game writes alike in every save are damaged");
    return read;
}

} // namespace kelp
