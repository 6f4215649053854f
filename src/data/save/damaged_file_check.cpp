#include "data/save/damaged_file_check.h"

#include "data/save/page_cells.h"
#include "data/save/repaired_read.h"
#include "data/save/sql_text.h"
#include "data/save/sqlite_fault.h"
#include "engine/core/file_bytes.h"
#include "engine/core/file_stream.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sstream>
#include <utility>

// How the save judges a file that fails SQLite's integrity check: by what its rows and pages still hold.

namespace kelp {
namespace {

// Ends the check with the reason why the file cannot be used.
struct Refusal {
    std::string problem;
};

[[noreturn]] void refuse(std::string problem) {
    throw Refusal{std::move(problem)};
}

std::string rowsLost(const std::vector<std::string>& faults) {
    return fmt::format("cannot be used (it is damaged, and not all of its rows can be read: {})",
                       shownInMessage(faults.front()));
}

const std::string rowsGone = "cannot be used (it is damaged, and some rows have gone from its table)";

// Adds the pages of the tree `name` to `pages`, in the order that SQLite walks it. Where a page cannot be read, those
// walked before it stay added.
template <typename Pages>
void addPagesOf(SQLite::Database& database, const std::string& name, Pages& pages) {
    SQLite::Statement query(database, "SELECT pageno FROM dbstat WHERE name = ?");
    query.bind(1, name);
    while (query.executeStep())
        pages.insert(pages.end(), query.getColumn(0).getInt64());
}

// The file's bytes, or those of the copy that SQLite reads in its place.
std::optional<std::string> bytesOf(const std::filesystem::path& path, std::optional<std::string_view> copy) {
    return copy ? std::optional<std::string>(*copy) : fileBytes(path);
}

std::vector<std::string> integrityFaults(SQLite::Database& database, const std::filesystem::path& path,
                                         std::optional<std::string_view> copy) {
    std::vector<std::string> faults;
    // SQLite opens a file whose header asks for a later version to write it, and then fails every save.
    std::string header(100, '\0');
    const bool isRead = copy ? copy->size() >= header.size()
                             : static_cast<bool>(InputFile(path).read(header.data(), std::ssize(header)));
    if (copy && isRead)
        header = copy->substr(0, header.size());
    if (isRead && static_cast<unsigned char>(header[18]) > 2)
        faults.push_back(fmt::format("the header asks for version {} to write the file",
                                     int{static_cast<unsigned char>(header[18])}));
    try {
        SQLite::Statement check(database, "PRAGMA integrity_check");
        // A row may hold several faults, a line each, and the first names the database.
        while (check.executeStep()) {
            std::istringstream lines(check.getColumn(0).getString());
            for (std::string line; std::getline(lines, line);)
                if (line != "ok" && !line.starts_with("*** "))
                    faults.push_back(line);
        }
    } catch (const SQLite::Exception& error) {
        // Damage that the check cannot get past, such as an index page that cannot be read, says nothing of the rows,
        // which are read next.
        if (faultOf(error) != SqliteFault::Damage)
            throw;
        faults.push_back(fmt::format("the check stopped ({})", error.what()));
    }
    return faults;
}

// Rows that the damage took out of the table's tree may still lie on pages that no tree holds: a new file would lose
// them. The pages `rowPages` are the table's own.
void refuseRowsOutsideTable(SQLite::Database& database, const std::filesystem::path& path,
                            std::optional<std::string_view> copy, const std::string& tableName,
                            const std::set<std::int64_t>& rowPages, std::set<std::string>& keysOnlyInIndex) {
    std::set<std::string> keys;
    SQLite::Statement rows(database, "SELECT key FROM " + quoted(tableName) + " NOT INDEXED");
    while (rows.executeStep())
        keys.insert(rows.getColumn(0).getString());
    // Another table's pages are its own; those of every other tree, and those that no tree holds, may hold rows or
    // keys that left the table with the damage. The tables are those that SQLite read from the schema, which is all
    // there is of it where its own pages are what the damage hit.
    std::set<std::int64_t> otherPages;
    SQLite::Statement trees(database, "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type IN ('table', "
                                      "'shadow') AND name <> ?1");
    trees.bind(1, tableName);
    while (trees.executeStep())
        try {
            addPagesOf(database, trees.getColumn(0).getString(), otherPages);
        } catch (const SQLite::Exception& error) {
            faultOf(error);
        }

    SQLite::Statement pageSize(database, "PRAGMA page_size");
    pageSize.executeStep();
    const auto size = static_cast<std::size_t>(pageSize.getColumn(0).getInt64());
    errno = 0;
    const std::optional<std::string> bytes = bytesOf(path, copy);
    if (!bytes)
        refuse(fmt::format("cannot be used (it is damaged, and it cannot be read{})",
                           errno == 0 ? "" : fmt::format(" ({})", std::strerror(errno))));
    const std::string& file = *bytes;
    // The pages of the free list hold the rows and keys that were deleted, as SQLite left them.
    const std::set<std::int64_t> freePages = freeListPages(file, size);
    for (std::int64_t number = 1; static_cast<std::size_t>(number) * size <= file.size(); ++number) {
        if (rowPages.contains(number) || otherPages.contains(number) || freePages.contains(number))
            continue;
        const std::string_view page = std::string_view(file).substr((number - 1) * size, size);
        const PageKeys found = keysOnPage(page, number == 1 ? 100 : 0);
        if (std::ranges::any_of(found.rows, [&](const std::string& key) { return !keys.contains(key); }))
            refuse(rowsGone);
        // Where the two name a row differently, either may be damaged, so the table is taken at its word, as SQLite
        // itself does when it rebuilds an index, and the keys that only the index holds are kept for the game to
        // judge.
        for (const std::string& key : found.indexed)
            if (!keys.contains(key))
                keysOnlyInIndex.insert(key);
    }
}

void refuseLostRows(SQLite::Database& database, const std::filesystem::path& path, std::optional<std::string_view> copy,
                    const std::string& tableName, const std::vector<std::string>& faults,
                    std::set<std::string>& keysOnlyInIndex) {
    // Pages are read below as they lie in the file, so the log of a file in WAL mode goes into it first, as SQLite
    // puts it there when the file closes.
    if (database.execAndGet("PRAGMA journal_mode").getString() == "wal")
        database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    // What the faults say of a page of the table's own tree does not matter: its rows read, and what they hold is
    // judged by the game, as in a file that is not damaged.
    std::set<std::int64_t> rowPages;
    try {
        addPagesOf(database, tableName, rowPages);
    } catch (const SQLite::Exception& error) {
        faultOf(error);
        if (!copy)
            refuse(rowsLost(faults)); // a tree that cannot be walked
        // In a copy read as a repair, the pages that the schema's own tree cannot give are read below, every one: those
        // of the table hold only rows that it reads.
        rowPages.clear();
    }

    SQLite::Statement indexes(database, "SELECT name FROM pragma_index_list(?) WHERE origin = 'pk'");
    indexes.bind(1, tableName);
    if (indexes.executeStep()) {
        // The index of the key has an entry for every row: more keys in it than the table gives rows means rows that
        // the damage took. A page of the index that counts more cells than it has repeats keys, which the unary +
        // makes SQLite count once rather than take the index's uniqueness on trust; an index that cannot be read at
        // all says nothing.
        const std::string table = quoted(tableName);
        const std::string index = quoted(indexes.getColumn(0).getString());
        try {
            SQLite::Statement lost(database, "SELECT 1 WHERE (SELECT count(DISTINCT +key) FROM " + table +
                                                 " INDEXED BY " + index + ") > (SELECT count(*) FROM " + table +
                                                 " NOT INDEXED)");
            if (lost.executeStep())
                refuse(rowsGone);
        } catch (const SQLite::Exception& error) {
            if (faultOf(error) != SqliteFault::Damage)
                throw;
        }
    }
    refuseRowsOutsideTable(database, path, copy, tableName, rowPages, keysOnlyInIndex);
}

// A key twice, or none, would be read other than as it was written. A file without the game's table is refused if it is
// damaged or holds other tables.
void checkRows(SQLite::Database& database, const std::filesystem::path& path, std::optional<std::string_view> copy,
               const std::string& tableName, FileCheck& check) {
    const std::vector<std::string>& faults = check.faults;
    const bool hasTable = [&] {
        // As SQLite read it from the schema, whose own rows may be damaged.
        SQLite::Statement table(
            database, "SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND name = ?");
        table.bind(1, tableName);
        return table.executeStep();
    }();
    if (!hasTable) {
        // A new data folder has an empty file or none. Where the game once made its table, a new one would be a new
        // game in place of the player's.
        if (!faults.empty())
            refuse("cannot be used (it is damaged, and its table is gone)");
        SQLite::Statement objects(database, "SELECT 1 FROM sqlite_master");
        if (objects.executeStep())
            refuse("cannot be used (it holds tables of another program, but not the game's)");
        return;
    }
    try {
        // Read from the table itself, not from its index, which may be what is damaged. NULL sorts first. In a damaged
        // file a key that reads twice with the same value and type is one row that the damage has the tree reach
        // twice. SQLite takes the schema on trust where it can: the unary + keeps it from grouping by the key's index,
        // and typeof() from answering "key IS NULL" with the column's NOT NULL.
        const std::string twice = faults.empty() ? "count(*) > 1"
                                                 : "count(DISTINCT typeof(value) || hex(value) || ' ' || "
                                                   "typeof(type) || hex(type)) > 1";
        SQLite::Statement query(database, "SELECT key FROM " + quoted(tableName) + " NOT INDEXED GROUP BY +key " +
                                              "HAVING typeof(key) = 'null' OR " + twice + " ORDER BY key LIMIT 1");
        if (query.executeStep()) {
            if (!faults.empty())
                refuse(rowsLost(faults));
            if (query.getColumn(0).isNull())
                refuse(fmt::format("cannot be used (its table {} has a row without a key)", tableName));
            refuse(fmt::format("cannot be used (its table {} holds {:?} twice)", tableName,
                               query.getColumn(0).getString()));
        }
    } catch (const SQLite::Exception& error) {
        if (faultOf(error) != SqliteFault::Damage || faults.empty())
            throw;
        refuse(rowsLost(faults));
    }
    if (!faults.empty())
        refuseLostRows(database, path, copy, tableName, faults, check.keysOnlyInIndex);
}

} // namespace

FileCheck checkFile(SQLite::Database& database, const std::filesystem::path& path, const std::string& tableName,
                    std::vector<std::string> schemaFaults, const RepairedRead* repaired) {
    FileCheck check;
    check.isDefinitionDamaged = !schemaFaults.empty();
    check.isSchemaUnreadable = repaired != nullptr;
    const std::optional<std::string_view> copy =
        repaired ? std::optional<std::string_view>(repaired->bytes) : std::nullopt;
    if (repaired)
        check.faults = repaired->faults;
    const std::vector<std::string> integrity = integrityFaults(database, path, copy);
    check.faults.insert(check.faults.end(), integrity.begin(), integrity.end());
    check.faults.insert(check.faults.end(), schemaFaults.begin(), schemaFaults.end());
    try {
        checkRows(database, path, copy, tableName, check);
    } catch (const Refusal& refusal) {
        check.refusal = refusal.problem;
    }
    return check;
}

} // namespace kelp
