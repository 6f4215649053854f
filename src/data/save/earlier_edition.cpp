#include "data/save/earlier_edition.h"

#include "data/save/durable_copy.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/sqlite_fault.h"
#include "data/save/unfinished_file.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "frame/value_text.h"
#include "platform/amf/amf.h"
#include "platform/folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kelp {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view RECORD_SUFFIX = "_prim";

std::string databaseName() {
    return std::string(APP_PREFIX) + "DB.db";
}

void reportFailure(const fs::path& file, std::string_view cause) {
    logError("The earlier edition's save {} could not be imported ({}).", file.string(), cause);
}

// A fault of the files, rather than of what they hold, stops the game before the new table is made, so that the next
// start imports again: once the fault has passed, or once the player has moved the folder away.
std::string startAfresh(const fs::path& folder) {
    return fmt::format("; to start afresh, move the folder {} somewhere else", folder.string());
}

[[noreturn]] void cannotRead(const fs::path& file, const fs::path& folder, std::string_view cause) {
    throw FatalError(
        fmt::format("The earlier edition's save {} cannot be read ({}){}.", file.string(), cause, startAfresh(folder)));
}

[[noreturn]] void isInUse(const fs::path& file) {
    throw FatalError(
        fmt::format("The earlier edition's save {} is in use by another program; close that program and start again.",
                    file.string()));
}

[[noreturn]] void cannotCopy(const fs::path& file, const fs::path& temporaryFolder, std::string_view cause) {
    throw FatalError(
        fmt::format("The earlier edition's save {} cannot be copied into {} to be read ({}); see that that folder "
                    "can be written and has room, and start again.",
                    file.string(), temporaryFolder.string(), cause));
}

// Nothing is wrong with the temporary folder but its name.
[[noreturn]] void nameTooLong(const fs::path& file, const fs::path& temporaryFolder) {
    throw FatalError(fmt::format("The earlier edition's save {} cannot be copied into {} to be read, because the name "
                                 "of that folder is too long (SQLite opens no file whose full name is longer than {} "
                                 "bytes); set TMPDIR to a folder with a shorter name, and start again.",
                                 file.string(), temporaryFolder.string(), SaveDatabase::longestName()));
}

// `cause` is a value of errno.
[[noreturn]] void cannotCopy(const fs::path& file, const fs::path& temporaryFolder, int cause) {
    if (cause == ENAMETOOLONG)
        nameTooLong(file, temporaryFolder);
    cannotCopy(file, temporaryFolder, std::strerror(cause));
}

void stopIfTheFileIsAtFault(const fs::path& file, const fs::path& folder, const fs::path& copy,
                            const SQLite::Exception& error) {
    faultOf(error); // a want of memory says nothing against the file
    const fs::path temporaryFolder = copy.parent_path().parent_path();
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: isInUse(file);
    // SQLite opens and writes only the copy and the files that it keeps beside it: what keeps it from doing so lies
    // in the temporary folder, even when the copy has been removed from it.
    case SQLITE_CANTOPEN:
        if (SaveDatabase::isNameTooLong(copy))
            nameTooLong(file, temporaryFolder);
        [[fallthrough]];
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM: cannotCopy(file, temporaryFolder, error.what());
    // The copy has the earlier file's bytes.
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: cannotRead(file, folder, error.what());
    default: return;
    }
}

// SQLite keeps its locks at these bytes of a database file; the file format fixes them.
constexpr off_t PENDING_BYTE = 0x40000000;
constexpr off_t SHARED_FIRST = PENDING_BYTE + 2;
constexpr off_t SHARED_SIZE = 510;

// Locks of an open file description, which, unlike a process's own, clash with SQLite's in this process too.
bool lock(int descriptor, short type, off_t start, off_t length) {
    struct flock range{};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

// Takes a share of the database as SQLite's readers do, through the byte that a writer holds while it waits for them to
// leave. A writer then cannot change the file until `descriptor` is closed.
void shareOrStop(int descriptor, const fs::path& file, const fs::path& folder) {
    if (lock(descriptor, F_RDLCK, PENDING_BYTE, 1)) {
        const bool shared = lock(descriptor, F_RDLCK, SHARED_FIRST, SHARED_SIZE);
        lock(descriptor, F_UNLCK, PENDING_BYTE, 1);
        if (shared)
            return;
    }
    if (errno == EAGAIN || errno == EACCES)
        isInUse(file);
    cannotRead(file, folder, std::strerror(errno));
}

fs::path temporaryFolder() {
    const char* const variable = std::getenv("TMPDIR");
    return variable && variable[0] == '/' ? variable : "/tmp";
}

constexpr std::string_view PRIVATE_FOLDER_START = "kelpwick-import-";

// The names of what the import puts in a private folder: the copy of the earlier database, the journal or log that a
// crash left beside it, and the index of the log that SQLite makes while it reads a copy with a log.
constexpr std::string_view COPY_SUFFIXES[] = {"", "-journal", "-wal", "-shm"};

bool isCopyName(std::string_view name) {
    return std::ranges::any_of(COPY_SUFFIXES,
                               [&](std::string_view suffix) { return name == databaseName() + std::string(suffix); });
}

// Whether a private folder holds what the import puts there and nothing else: a folder with anything else in it, a
// folder inside it among them, may be someone else's, and is left alone.
bool holdsOnlyACopy(int folder) {
    DIR* const listing = fdopendir(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!listing)
        return false;
    bool onlyACopy = true;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        struct stat status{};
        if (name != "." && name != ".." &&
            (!isCopyName(name) || fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
             S_ISDIR(status.st_mode)))
            onlyACopy = false;
    }
    closedir(listing);
    return onlyACopy;
}

// Deletes the files that the import puts in a private folder, and links as links: whatever lies beyond them is not
// ours.
void removeCopyIn(int folder) {
    for (const std::string_view suffix : COPY_SUFFIXES)
        unlinkat(folder, (databaseName() + std::string(suffix)).c_str(), 0);
}

// A folder of the game's own in the temporary folder for a copy of the earlier database, deleted with the copy. It is
// locked while it lives, so that another copy of the game, starting meanwhile, does not take it for one that a killed
// start left behind.
struct PrivateFolder {
    explicit PrivateFolder(const fs::path& file) {
        const fs::path temporary = temporaryFolder();
        // Another start may find the new folder before it is locked, and remove it: then a new one is made. Three such
        // coincidences in a row are a fault.
        for (int attempt = 0; attempt < 3 && descriptor < 0; ++attempt) {
            std::string pattern = (temporary / (std::string(PRIVATE_FOLDER_START) + "XXXXXX")).string();
            if (!mkdtemp(pattern.data()))
                cannotCopy(file, temporary, errno);
            path = pattern;
            descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor < 0 && errno != ENOENT) {
                const int cause = errno;
                rmdir(path.c_str());
                cannotCopy(file, temporary, cause);
            }
            if (descriptor >= 0 && !lockAndKeep()) {
                close(descriptor);
                descriptor = -1;
            }
        }
        if (descriptor < 0)
            cannotCopy(file, temporary, EBUSY);
    }
    ~PrivateFolder() {
        removeCopyIn(descriptor);
        rmdir(path.c_str());
        close(descriptor);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Whether the folder is still there, and ours, once it is locked. Where the file system has no such locks, the
    // folder stays unlocked, and removeLeftFolders(), which removes only what it can lock, leaves it alone.
    bool lockAndKeep() const {
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
        struct stat opened{};
        struct stat named{};
        return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
               opened.st_ino == named.st_ino;
    }

    fs::path path;
    int descriptor = -1;
};

// Removes the private folders that starts killed during their import left in the temporary folder, each with a copy of
// an earlier save in it. Only folders that are surely such are removed: of that name, a folder and not a link, the
// user's own, not locked by an import that is running now, in another copy of the game perhaps, and holding only what
// the import puts there.
void removeLeftFolders() {
    const fs::path temporary = temporaryFolder();
    const OpenFile parent(temporary, O_RDONLY | O_DIRECTORY);
    if (parent.descriptor < 0)
        return; // the import itself tells what is wrong with it
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error))
        if (const std::string name = entry->path().filename().string(); isTemporaryName(name, PRIVATE_FOLDER_START))
            names.push_back(name);
    for (const std::string& name : names) {
        const int folder = openat(parent.descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat status{};
        if (fstat(folder, &status) == 0 && status.st_uid == geteuid() && flock(folder, LOCK_EX | LOCK_NB) == 0 &&
            holdsOnlyACopy(folder)) {
            removeCopyIn(folder);
            if (unlinkat(parent.descriptor, name.c_str(), AT_REMOVEDIR) == 0)
                logWarning("Removed {}, which an interrupted import left behind.", (temporary / name).string());
        }
        close(folder);
    }
}

// The earlier file may have been replaced since it was looked at.
void stopUnlessRegular(const OpenFile& opened, const fs::path& file, const fs::path& folder) {
    struct stat status{};
    if (opened.descriptor < 0 || fstat(opened.descriptor, &status) != 0)
        cannotRead(file, folder, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        cannotRead(file, folder, "it is not a regular file");
}

// Copies what `from` holds to a new file `to`. A fault of reading is the earlier file's, and one of writing the
// temporary folder's, whatever it is called.
void copyFile(int from, const fs::path& original, const fs::path& to, const fs::path& database,
              const fs::path& folder) {
    OpenFile copy(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    const CopyFault fault = copy.descriptor < 0 ? CopyFault::Writing : copyBytes(from, copy.descriptor);
    if (fault == CopyFault::Reading)
        cannotRead(original, folder, std::strerror(errno));
    if (fault == CopyFault::Writing || !copy.closeOrFail())
        cannotCopy(database, to.parent_path().parent_path(), errno);
}

// Copies the database, with the journal or the log that a crash may have left beside it, into `copyFolder`, where
// SQLite may recover it: the earlier edition's folder is only ever read.
fs::path copyForRecovery(const fs::path& file, const fs::path& folder, const fs::path& copyFolder) {
    const OpenFile database(file);
    stopUnlessRegular(database, file, folder);
    // While the share is held, no writer can change the database or delete its journal, and a journal that one is only
    // beginning is harmless to roll back.
    shareOrStop(database.descriptor, file, folder);
    copyFile(database.descriptor, file, copyFolder / file.filename(), file, folder);

    for (const char* side : {"-journal", "-wal"}) {
        const fs::path sideFile = file.string() + side;
        if (!hasFile(sideFile, startAfresh(folder)))
            continue;
        const OpenFile original(sideFile);
        stopUnlessRegular(original, sideFile, folder);
        copyFile(original.descriptor, sideFile, copyFolder / sideFile.filename(), file, folder);
    }
    return copyFolder / file.filename();
}

std::optional<std::string> textOf(const SQLite::Column& column) {
    if (column.isNull())
        return std::nullopt;
    if (!column.isText())
        throw std::runtime_error("a column is not text");
    return column.getString();
}

struct AmfConverter {
    SaveValue operator()(const amf::Bytes&) const { return {}; }
    SaveValue operator()(const std::shared_ptr<const amf::Container>& container) const {
        return EarlierEdition::convertAmfObject(*container);
    }
    SaveValue operator()(const auto& scalar) const { return scalar; }
};

// In an object, a null or another object takes the place of an earlier entry of the same name.
bool mayReplace(const amf::Container& parent, const amf::Value& value) {
    const amf::Container* child = amf::asContainer(value);
    return parent.kind == amf::Container::Kind::Object &&
           (std::holds_alternative<std::monostate>(value) || (child && child->kind == amf::Container::Kind::Object));
}

} // namespace

fs::path EarlierEdition::getDirectoryInfoByPlatform(const fs::path& dataFolder) {
    fs::path folder =
        fs::absolute(dataFolder).parent_path() / ("jp.tessark." + std::string(APP_PREFIX)) / "Local Store";
    logDebug("dir === {}", dataFolder.string());
    logDebug("dir === {}/", folder.string());
    return folder;
}

std::vector<fs::path> EarlierEdition::recordFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.find(".db") == name.npos && name.find(".sol") == name.npos)
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> EarlierEdition::setNameOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto pieces = splitText(name, RECORD_SUFFIX);
    if (pieces.size() == 1)
        return std::nullopt;
    std::string setName;
    for (const auto piece : pieces)
        setName += piece;
    return setName;
}

SaveDictionary EarlierEdition::convertAmfObject(const amf::Container& object) {
    SaveDictionary dictionary;
    for (const auto& [key, value] : object.entries) {
        if (dictionary.contains(key) && !mayReplace(object, value))
            throw amf::Error("a key occurs twice");
        dictionary[key] = std::visit(AmfConverter{}, value);
    }
    return dictionary;
}

EarlierEdition::Save EarlierEdition::read(const MySQL& table) {
    const fs::path databaseFile = location / databaseName();
    const fs::path recordFile = location / (table.name.substr(TABLE_PREFIX.size()) + std::string(RECORD_SUFFIX));

    removeLeftFolders();
    if (hasFile(databaseFile, startAfresh(location)))
        return {convertOldDatabase(databaseFile, table), {}};
    const bool hasRecord = hasFile(recordFile, startAfresh(location));
    table.trace("ある？" + recordFile.string() + " :::" + valueToText(hasRecord));
    if (!hasRecord)
        return {};

    table.trace("過去DBがMyFileObject");
    if (!sharedObjects)
        ReadFileStream(table);
    const auto found = sharedObjects->find(table.name);
    if (found == sharedObjects->end())
        return {};
    table.trace("sharedObject[" + table.name + "]のデータをdataに移す");
    return {{}, found->second};
}

std::vector<etc_data> EarlierEdition::convertOldDatabase(const fs::path& file, const MySQL& table) const {
    table.trace(std::string(APP_PREFIX) + ".dbをコンバートします");
    const PrivateFolder copyFolder(file);
    const fs::path copy = copyForRecovery(file, location, copyFolder.path);
    try {
        SQLite::Database database(copy.string(), SQLite::OPEN_READWRITE, SaveDatabase::BUSY_TIMEOUT_MS);
        SQLite::Statement query(database, "select * from " + table.name);
        std::vector<etc_data> rows;
        std::set<std::string> keys;
        while (query.executeStep()) {
            const auto key = textOf(query.getColumn("key"));
            if (!key || !keys.insert(*key).second)
                throw std::runtime_error("a key is null or occurs twice");
            rows.push_back({*key, textOf(query.getColumn("value")), textOf(query.getColumn("type"))});
        }
        return rows;
    } catch (const std::runtime_error& error) {
        if (const auto* failure = dynamic_cast<const SQLite::Exception*>(&error))
            stopIfTheFileIsAtFault(file, location, copy, *failure);
        table.trace("旧データベースは存在するが、" + table.name + " テーブルは存在しない");
        reportFailure(file, error.what());
        return {};
    }
}

void EarlierEdition::ReadFileStream(const MySQL& table) {
    sharedObjects.emplace();
    std::vector<fs::path> files;
    try {
        files = recordFiles(location);
    } catch (const fs::filesystem_error& error) {
        cannotRead(location, location, error.code().message());
    }

    for (const fs::path& file : files) {
        const auto setName = setNameOf(file);
        if (!setName)
            continue;
        try {
            if (const auto object = amf::readObjectFile(file)) {
                sharedObjects->insert_or_assign(std::string(TABLE_PREFIX) + *setName, convertAmfObject(*object));
                table.trace("コンバート完了");
            } else {
                table.trace(file.filename().string() + " is null object.");
            }
        } catch (const amf::Error& error) {
            table.trace(file.filename().string() + "はコンバートできないファイルです");
            reportFailure(file, error.what());
        } catch (const fs::filesystem_error& error) {
            if (std::string(TABLE_PREFIX) + *setName == table.name)
                cannotRead(file, location, error.code().message());
            reportFailure(file, error.code().message());
        }
    }
}

} // namespace kelp
