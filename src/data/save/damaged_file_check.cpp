#include "data/save/save_database.h"

#include "data/save/page_cells.h"
#include "data/save/sql_text.h"
#include "engine/core/file_stream.h"
#include "engine/core/log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <regex>
#include <sqlite3.h>
#include <sstream>
#include <utility>

// How the save judges a file that fails SQLite's integrity check: by what its rows and pages still hold.

namespace kelp {
namespace {

std::string rowsLost(const std::vector<std::string>& faults) {
    return fmt::format("cannot be used (it is damaged, and not all of its rows can be read: {})", faults.front());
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

// Faults that are not about what a page of a tree holds: a header that asks for a pointer map where there is none has
// every page reported, and the list of free pages may claim a page that a tree holds, which the tree then reaches a
// second time. A tree that reaches one of its own pages twice reads a key twice or leaves rows out, which the rows
// themselves show.
bool isAboutBookkeeping(const std::string& fault) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"ptrmap", "ptr map", "ointer map", "freelist", "2nd reference to page"},
        [&](std::string_view words) { return fault.find(words) != fault.npos; });
}

} // namespace

void SaveDatabase::checkRows(const std::string& tableName) {
    const std::vector<std::string> faults =
        std::exchange(isChecked, true) ? std::vector<std::string>{} : integrityFaults();
    if (std::ranges::count(tableNames(), tableName) == 0) {
        // A new data folder has an empty file or none. Where the game once made its table, a new one would be a new
        // game in place of the player's.
        if (!faults.empty())
            refuse("cannot be used (it is damaged, and its table is gone)");
        SQLite::Statement objects(*database, "SELECT 1 FROM sqlite_master");
        if (objects.executeStep())
            refuse("cannot be used (it holds tables of another program, but not the game's)");
        return;
    }
    try {
        // Read from the table itself, not from its index, which may be what is damaged. NULL sorts first.
        SQLite::Statement query(*database, "SELECT key FROM " + quoted(tableName) +
                                               " NOT INDEXED GROUP BY key HAVING key IS NULL OR count(*) > 1 "
                                               "ORDER BY key LIMIT 1");
        if (query.executeStep()) {
            if (!faults.empty())
                refuse(rowsLost(faults));
            if (query.getColumn(0).isNull())
                refuse(fmt::format("cannot be used (its table {} has a row without a key)", tableName));
            refuse(fmt::format("cannot be used (its table {} holds {:?} twice)", tableName,
                               query.getColumn(0).getString()));
        }
    } catch (const SQLite::Exception& error) {
        passOnWantOfMemory(error);
        if (faults.empty() || (error.getErrorCode() & 0xff) != SQLITE_CORRUPT)
            throw;
        refuse(rowsLost(faults));
    }
    if (!faults.empty()) {
        refuseLostRows(tableName, faults);
        logError("The save {} is damaged ({}).", path.string(), fmt::join(faults, "; "));
        writeAnew();
    }
}

std::vector<std::string> SaveDatabase::integrityFaults() {
    std::vector<std::string> faults;
    // SQLite opens a file whose header asks for a later version to write it, and then fails every save.
    std::string header(100, '\0');
    if (InputFile(path).read(header.data(), std::ssize(header)) && static_cast<unsigned char>(header[18]) > 2)
        faults.push_back(fmt::format("the header asks for version {} to write the file",
                                     int{static_cast<unsigned char>(header[18])}));
    try {
        SQLite::Statement check(*database, "PRAGMA integrity_check");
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
        passOnWantOfMemory(error);
        if ((error.getErrorCode() & 0xff) != SQLITE_CORRUPT)
            throw;
        faults.push_back(fmt::format("the check stopped ({})", error.what()));
    }
    return faults;
}

void SaveDatabase::refuseLostRows(const std::string& tableName, const std::vector<std::string>& faults) {
    // Pages are read below as they lie in the file, so the log of a file in WAL mode goes into it first, as SQLite
    // puts it there when the file closes.
    if (database->execAndGet("PRAGMA journal_mode").getString() == "wal")
        database->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    // A fault on a page of the table's own tree may have changed what its rows say, however well they read. The page
    // that a fault is about is the first that it names.
    static const std::regex pageNumber(R"([Pp]age (\d+))");
    std::map<std::int64_t, std::string> named;
    for (const std::string& fault : faults)
        if (std::smatch match; !isAboutBookkeeping(fault) && std::regex_search(fault, match, pageNumber))
            named.emplace(std::stoll(match[1]), fault);
    std::vector<std::int64_t> rowPages;
    bool isWalked = true;
    try {
        addPagesOf(*database, tableName, rowPages);
    } catch (const SQLite::Exception& error) {
        passOnWantOfMemory(error);
        isWalked = false;
    }
    for (const std::int64_t number : rowPages)
        if (const auto fault = named.find(number); fault != named.end())
            refuse(fmt::format("cannot be used (a page of its table is damaged: {})", fault->second));
    if (!isWalked)
        refuse(rowsLost(faults)); // a tree that cannot be walked

    SQLite::Statement indexes(*database, "SELECT name FROM pragma_index_list(?) WHERE origin = 'pk'");
    indexes.bind(1, tableName);
    if (indexes.executeStep()) {
        // The index of the key has an entry for every row: more keys in it than the table gives rows means rows that
        // the damage took. A page of the index that counts more cells than it has repeats keys, and an index that
        // cannot be read at all says nothing.
        const std::string table = quoted(tableName);
        const std::string index = quoted(indexes.getColumn(0).getString());
        try {
            SQLite::Statement lost(*database, "SELECT 1 WHERE (SELECT count(DISTINCT key) FROM " + table +
                                                  " INDEXED BY " + index + ") > (SELECT count(*) FROM " + table +
                                                  " NOT INDEXED)");
            if (lost.executeStep())
                refuse(rowsGone);
        } catch (const SQLite::Exception& error) {
            passOnWantOfMemory(error);
            if ((error.getErrorCode() & 0xff) != SQLITE_CORRUPT)
                throw;
        }
    }
    refuseRowsOutsideTable(tableName, {rowPages.begin(), rowPages.end()});
}

void SaveDatabase::refuseRowsOutsideTable(const std::string& tableName, const std::set<std::int64_t>& rowPages) {
    std::set<std::string> keys;
    SQLite::Statement rows(*database, "SELECT key FROM " + quoted(tableName) + " NOT INDEXED");
    while (rows.executeStep())
        keys.insert(rows.getColumn(0).getString());
    // Another table's pages are its own; those of every other tree, and those that no tree holds, may hold rows or
    // keys that left the table with the damage.
    std::set<std::int64_t> otherPages;
    SQLite::Statement trees(*database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> ?1 UNION ALL "
                                       "SELECT 'sqlite_schema'");
    trees.bind(1, tableName);
    while (trees.executeStep())
        try {
            addPagesOf(*database, trees.getColumn(0).getString(), otherPages);
        } catch (const SQLite::Exception& error) {
            passOnWantOfMemory(error);
        }

    SQLite::Statement pageSize(*database, "PRAGMA page_size");
    pageSize.executeStep();
    std::string page(pageSize.getColumn(0).getInt(), '\0');
    InputFile file(path);
    for (std::int64_t number = 1; file.read(page.data(), std::ssize(page)); ++number) {
        if (rowPages.contains(number) || otherPages.contains(number))
            continue;
        const PageKeys found = keysOnPage(page, number == 1 ? 100 : 0);
        if (std::ranges::any_of(found.rows, [&](const std::string& key) { return !keys.contains(key); }))
            refuse(rowsGone);
        // Where the two name a row differently, either may be damaged, so the table is taken at its word, as SQLite
        // itself does when it rebuilds an index, and the keys that only the index holds are kept for the game to
        // judge.
        for (const std::string& key : found.indexed)
            if (!keys.contains(key))
                keysOnlyInIndex_.insert(key);
    }
}

} // namespace kelp
