#include "data/save/save_database.h"

#include "data/save/save_table.h"
#include "engine/core/error.h"
#include "engine/core/file_stream.h"
#include "engine/core/log.h"
#include "platform/folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <new>
#include <optional>
#include <regex>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kelp {
namespace {

// The name as SQL reads it, whatever it holds.
std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

void copyRows(SQLite::Database& from, SQLite::Database& to, const std::string& table) {
    SQLite::Statement rows(from, "SELECT * FROM " + quoted(table));
    std::string places = "?";
    for (int column = 1; column < rows.getColumnCount(); ++column)
        places += ", ?";
    SQLite::Statement insert(to, "INSERT INTO " + quoted(table) + " VALUES (" + places + ")");
    while (rows.executeStep()) {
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
// no trigger fires while they are copied.
void copyInto(SQLite::Database& from, SQLite::Database& to) {
    SQLite::Statement objects(from, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT "
                                    "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type <> 'table', type = 'trigger', rowid");
    SQLite::Transaction transaction(to);
    while (objects.executeStep()) {
        to.exec(objects.getColumn(2).getString());
        if (objects.getColumn(0).getString() == "table")
            copyRows(from, to, objects.getColumn(1).getString());
    }
    transaction.commit();
}

std::string rowsLost(const std::vector<std::string>& faults) {
    return fmt::format("cannot be used (it is damaged, and not all of its rows can be read: {})", faults.front());
}

const std::string rowsGone = "cannot be used (it is damaged, and some rows have gone from its table)";

// SQLite's integer of one to nine bytes at `at`, which it moves past them.
std::optional<std::uint64_t> varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int n = 0; n < 9 && at < bytes.size(); ++n) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (n == 8)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return value;
    }
    return std::nullopt;
}

unsigned twoBytes(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

// The keys that the cells of a page hold, where the page is one of a tree. A row of the game's table is a record of
// three columns that begins with its key; an entry of its key's index is the key and a row number. Cells that are
// neither, or that run off the page, are passed over.
struct PageKeys {
    std::vector<std::string> rows;
    std::vector<std::string> indexed;
};

PageKeys keysOnPage(std::string_view page, std::size_t header) {
    enum : unsigned char { INDEX_INTERIOR = 2, INDEX_LEAF = 10, TABLE_LEAF = 13 };
    PageKeys keys;
    const auto kind = static_cast<unsigned char>(page[header]);
    if (kind != INDEX_INTERIOR && kind != INDEX_LEAF && kind != TABLE_LEAF)
        return keys;
    const std::size_t pointers = header + (kind == INDEX_INTERIOR ? 12 : 8);
    const unsigned cells = twoBytes(page, header + 3);
    for (unsigned cell = 0; cell < cells && pointers + 2 * cell + 2 <= page.size(); ++cell) {
        std::size_t at = twoBytes(page, pointers + 2 * cell) + (kind == INDEX_INTERIOR ? 4 : 0);
        // The payload's size, and in a row the row number, before the record.
        if (!varint(page, at) || (kind == TABLE_LEAF && !varint(page, at)))
            continue;
        const std::size_t start = at;
        const auto headerSize = varint(page, at);
        std::vector<std::uint64_t> types;
        while (headerSize && at < start + *headerSize && types.size() < 4)
            if (const auto type = varint(page, at))
                types.push_back(*type);
            else
                break;
        // A text of n bytes has the type 13 + 2n; the integers are 1 to 6, 8 and 9.
        if (!headerSize || *headerSize > page.size() || types.empty() || types[0] < 13 || types[0] % 2 == 0)
            continue;
        const std::size_t body = start + *headerSize;
        const std::size_t length = (types[0] - 13) / 2;
        if (body > page.size() || length > page.size() - body)
            continue;
        const std::string key(page.substr(body, length));
        const bool isInteger = types.size() == 2 && types[1] >= 1 && types[1] <= 9 && types[1] != 7;
        if (kind == TABLE_LEAF && types.size() == 3)
            keys.rows.push_back(key);
        else if (kind != TABLE_LEAF && isInteger)
            keys.indexed.push_back(key);
    }
    return keys;
}

// Adds the pages of the tree `name` to `pages`, in the order that SQLite walks it. Where a page cannot be read, those
// walked before it stay added.
template <typename Pages>
void addPagesOf(SQLite::Database& database, const std::string& name, Pages& pages) {
    SQLite::Statement query(database, "SELECT pageno FROM dbstat WHERE name = ?");
    query.bind(1, name);
    while (query.executeStep())
        pages.insert(pages.end(), query.getColumn(0).getInt64());
}

// SQLite rolls a journal into the file only where its first byte is not 0, and reads a log whatever it holds.
bool isHot(const std::string& left) {
    std::error_code ignored;
    if (left.ends_with("-wal") || !std::filesystem::is_regular_file(std::filesystem::symlink_status(left, ignored)))
        return true;
    char first = 0;
    InputFile(left).get(first);
    return first != 0;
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

// An empty file of a name that no other has, marked as unfinished, and deleted with the journal that SQLite may have
// left beside it when it goes, unless it has taken another's place.
struct SaveDatabase::FreshFile {
    // `name` ends in XXXXXX. The path stays empty if no file can be made.
    explicit FreshFile(std::string name) {
        if (const int descriptor = mkostemp(name.data(), O_CLOEXEC); descriptor >= 0) {
            markUnfinished(descriptor);
            close(descriptor);
            path = name;
        }
    }
    ~FreshFile() {
        std::error_code ignored;
        // The journal first: once its file has gone, it cannot be told from another.
        if (!path.empty())
            for (const char* suffix : {"-journal", ""})
                std::filesystem::remove(path.string() + suffix, ignored);
    }
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;

    std::filesystem::path path;
};

SaveDatabase::SaveDatabase(std::filesystem::path file)
    : path(std::move(file)), earlier(EarlierEdition::getDirectoryInfoByPlatform(path.parent_path())) {
    std::error_code error;
    if (hasFile(path))
        place = std::filesystem::canonical(path, error);
    if (place.empty() || error)
        place = path;
    // SQLite would wait for ever on a pipe in place of the file or of one that it keeps beside it, which is beside the
    // file that a link in the save's place leads to.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        hasFile(place.string() + suffix);
    removeLeftNewFiles();
    open(path);
}

// A start killed while a damaged save was written anew leaves the new file beside the save, with its journal. Only
// the one running copy of the game uses the folder, so no such file is still in use; and only a file that carries the
// mark of an unfinished one is surely the game's.
void SaveDatabase::removeLeftNewFiles() const {
    std::vector<std::filesystem::path> left;
    // A new file is made beside the file that a link in the save's place leads to, and a copy's draft beside the save.
    for (const std::filesystem::path& file : place == path ? std::vector{path} : std::vector{path, place}) {
        const std::string start = file.filename().string() + std::string(NEW_FILE_SUFFIX);
        std::error_code error;
        for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
             entry.increment(error))
            if (isTemporaryName(entry->path().filename().string(), start) && isUnfinished(entry->path()))
                left.push_back(entry->path());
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

void SaveDatabase::open(const std::filesystem::path& file) {
    try {
        database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BUSY_TIMEOUT_MS);
    } catch (const SQLite::Exception& error) {
        passOnWantOfMemory(error);
        if ((error.getErrorCode() & 0xff) == SQLITE_CANTOPEN && isNameTooLong(file))
            nameTooLong("cannot be opened");
        refuse(fmt::format("cannot be opened ({})", error.what()));
    }
}

SaveDatabase::~SaveDatabase() {
    // Closed before a file written anew that never took the save's place is deleted.
    mysqls.clear();
    database.reset();
}

MySQL& SaveDatabase::table(std::string_view setName, bool debugMode) {
    const std::string fullName = std::string(TABLE_PREFIX) + std::string(setName);
    auto& table = mysqls[fullName];
    if (!table) {
        logDebug("MySQLにテーブル{}を生成します", fullName);
        try {
            refuseRedirectedWrites(fullName);
            refuseForeignColumns(fullName);
            checkRows(fullName);
            table = std::make_unique<MySQL>(*this, fullName, debugMode);
            tryWriting(*table);
        } catch (const SQLite::Exception& error) {
            passOnWantOfMemory(error);
            if (isReadOnly(error))
                cannotWrite(error);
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

void SaveDatabase::refuseForeignColumns(const std::string& tableName) {
    std::map<std::string, std::string> types;
    SQLite::Statement query(*database, "SELECT name, upper(type) FROM pragma_table_info(?)");
    query.bind(1, tableName);
    while (query.executeStep())
        types[query.getColumn(0).getString()] = query.getColumn(1).getString();
    if (types.empty())
        return; // no table yet
    // A column of another type would turn the text written into something else, such as "1" into "1.0".
    for (const char* column : {"key", "value", "type"}) {
        const auto found = types.find(column);
        if (found == types.end())
            refuse(fmt::format("cannot be used (its table {} has no column \"{}\")", tableName, column));
        if (found->second != "TEXT")
            refuse(fmt::format("cannot be used (the column \"{}\" of its table {} is {}, not TEXT)", column, tableName,
                               found->second.empty() ? "without a type" : found->second));
    }
}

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

void SaveDatabase::writeAnew() {
    // Made beside the file that it is to replace, since a file cannot be renamed onto another file system.
    const std::string freshName = place.string() + std::string(NEW_FILE_SUFFIX) + "XXXXXX";
    if (isNameTooLong(freshName))
        nameTooLong("is damaged and cannot be written anew");
    auto fresh = std::make_unique<FreshFile>(freshName);
    if (fresh->path.empty())
        cannotWriteAnew(std::strerror(errno));
    std::error_code ignored;
    if (const auto found = std::filesystem::status(path, ignored); !ignored)
        std::filesystem::permissions(fresh->path, found.permissions(), ignored);
    {
        SQLite::Database target(fresh->path.string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS);
        copyInto(*database, target);
    }
    database.reset();
    // SQLite would take a journal or log left beside the save for the new file's own, and so damage it. It has rolled
    // back a journal of the save's and removed its log by now, unless another program is writing them; a journal
    // whose first byte is 0 it passes over.
    for (const char* suffix : {"-journal", "-wal"})
        if (const std::string left = place.string() + suffix;
            std::filesystem::exists(std::filesystem::symlink_status(left, ignored)) && isHot(left)) {
            open(path);
            throw FatalError(fmt::format("The save {} is damaged and cannot be written anew while {} stands beside "
                                         "it; see that no other program has the save open, then start the game again.",
                                         path.string(), left));
        }
    fileWrittenAnew = std::move(fresh);
    open(fileWrittenAnew->path);
    writtenAnew = true;
}

void SaveDatabase::placeFileWrittenAnew() {
    if (!fileWrittenAnew)
        return;
    const std::filesystem::path copy = keepCopy();
    database.reset();
    unmarkUnfinished(fileWrittenAnew->path);
    std::error_code error;
    std::filesystem::rename(fileWrittenAnew->path, place, error);
    if (error)
        cannotWriteAnew(error.message());
    fileWrittenAnew->path.clear();
    fileWrittenAnew.reset();
    // Until then a power cut may bring the damaged file back, which the next start writes anew again.
    if (!syncFolder(place.parent_path()))
        logWarning("The folder of the save {} could not be synced ({}).", place.string(), std::strerror(errno));
    open(path);
    logWarning("The rows of the damaged save {} are now in a new file; the file as it was is kept as {}.",
               path.string(), copy.string());
}

void SaveDatabase::cannotWriteAnew(const std::string& cause) const {
    // Nothing is wrong with what the file holds that the player could mend by moving it away.
    throw FatalError(fmt::format("The save {} is damaged and cannot be written anew ({}); see that the disk has room "
                                 "and that the folder can be written, then start the game again.",
                                 path.string(), cause));
}

void SaveDatabase::tryWriting(MySQL& table) {
    // Writes back what was loaded and adds a key, as saves do, and then takes it all back. A save that would fail
    // for ever is found now, rather than at every save of the game that is played.
    const std::vector<etc_data> rows = table.storedRows();
    std::string newKey = "~";
    while (std::ranges::any_of(rows, [&](const etc_data& row) { return row.key == newKey; }))
        newKey += '~';
    try {
        SQLite::Transaction transaction(*database); // rolled back when it ends
        for (const etc_data& row : rows)
            table.UpdateRecord(row);
        table.InsertRecord({newKey, "0", "PI"});
    } catch (const SQLite::Exception& error) {
        if (isReadOnly(error) || !isPassing(error))
            throw;
        // A full disk now says nothing of the next save, which will tell the player if it fails.
        logWarning("The save {} could not be tried for writing ({}).", path.string(), error.what());
    }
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

void SaveDatabase::passOnWantOfMemory(const SQLite::Exception& error) {
    if ((error.getErrorCode() & 0xff) == SQLITE_NOMEM)
        throw std::bad_alloc();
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

void SaveDatabase::nameTooLong(std::string_view problem) const {
    // Nothing is wrong with the file, and moving it alone would not help.
    std::error_code ignored;
    const std::filesystem::path earlierFolder = earlier.folder().parent_path();
    const std::string also = std::filesystem::exists(earlierFolder, ignored)
                                 ? fmt::format(" and the folder {}", earlierFolder.string())
                                 : "";
    throw FatalError(fmt::format("The save {} {}, because the name of its folder is too long (SQLite opens no file "
                                 "whose full name is longer than {} bytes); set XDG_DATA_HOME to a folder with a "
                                 "shorter name, move the folder {}{} into it, and start the game again.",
                                 path.string(), problem, longestName(), path.parent_path().string(), also));
}

bool SaveDatabase::isReadOnly(const SQLite::Exception& error) {
    return (error.getErrorCode() & 0xff) == SQLITE_READONLY;
}

void SaveDatabase::cannotWrite(const SQLite::Exception& error) const {
    throw FatalError(fmt::format("The save {} cannot be written ({}); make sure that the file and its folder belong "
                                 "to you and may be written, then start the game again.",
                                 path.string(), error.what()));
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

std::filesystem::path SaveDatabase::keepCopy() {
    if (!keptCopy.empty())
        return keptCopy;
    std::error_code error;
    std::filesystem::path copy = path.string() + ".damaged";
    // Not `exists`, which follows a link: a link to nothing would take the copy somewhere else, or fail it at every
    // start.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(copy, error)); ++n)
        copy = fmt::format("{}.damaged-{}", path.string(), n);
    // Written under the name of a new file, which the next start removes, and renamed only once it is whole and on the
    // disk: a start that is killed meanwhile, or a power cut, leaves no copy that holds less than the save.
    FreshFile draft(path.string() + std::string(NEW_FILE_SUFFIX) + "XXXXXX");
    if (draft.path.empty())
        cannotKeepCopy(CopyFault::Writing, copy.parent_path());
    const OpenFile from(path);
    struct stat status{};
    if (from.descriptor < 0 || fstat(from.descriptor, &status) != 0)
        cannotKeepCopy(CopyFault::Reading, copy.parent_path());
    OpenFile to(draft.path, O_WRONLY | O_NOFOLLOW);
    const CopyFault fault = to.descriptor < 0 ? CopyFault::Writing : copyBytes(from.descriptor, to.descriptor);
    if (fault == CopyFault::None)
        fchmod(to.descriptor, status.st_mode & 07777); // as copies of files have it
    if (fault != CopyFault::None || fsync(to.descriptor) != 0 || !to.closeOrFail())
        cannotKeepCopy(fault == CopyFault::None ? CopyFault::Writing : fault, copy.parent_path());
    unmarkUnfinished(draft.path); // a copy that kept the mark would be taken for a leftover
    if (rename(draft.path.c_str(), copy.c_str()) != 0)
        cannotKeepCopy(CopyFault::Writing, copy.parent_path());
    draft.path.clear();
    if (!syncFolder(copy.parent_path()))
        cannotKeepCopy(CopyFault::Writing, copy.parent_path());
    keptCopy = copy;
    return copy;
}

void SaveDatabase::cannotKeepCopy(CopyFault fault, const std::filesystem::path& folder) const {
    const int cause = errno;
    const std::string reason = std::strerror(cause);
    // The copy is kept before the damaged file is written anew, or before its values that cannot be read are reset.
    const std::string damage = writtenAnew ? "is damaged" : "has values that cannot be read";
    const std::string before = writtenAnew ? "before it is written anew" : "before they are reset";
    if (fault == CopyFault::Reading)
        refuse(fmt::format("{}, and it cannot be read to be copied ({})", damage, reason));
    // Nothing is wrong with the file that the player could mend by moving it away.
    switch (cause) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // a file that may not grow that large
        throw FatalError(fmt::format("The save {} {}, and there is no room in {} to keep a copy of it {} ({}); free "
                                     "some room on that disk, then start the game again.",
                                     path.string(), damage, folder.string(), before, reason));
    case EACCES:
    case EPERM:
    case EROFS:
        throw FatalError(fmt::format("The save {} {}, and no copy of it can be kept {}, because the folder {} cannot "
                                     "be written ({}); make sure that the folder belongs to you and may be written, "
                                     "then start the game again.",
                                     path.string(), damage, before, folder.string(), reason));
    default:
        throw FatalError(fmt::format("The save {} {}, and no copy of it can be kept {} ({}); see that the disk has "
                                     "room and that the folder {} can be written, then start the game again.",
                                     path.string(), damage, before, reason, folder.string()));
    }
}

} // namespace kelp
