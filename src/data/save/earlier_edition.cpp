#include "data/save/earlier_edition.h"

#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "frame/value_text.h"
#include "platform/amf/amf.h"
#include "platform/folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <fmt/format.h>
#include <sqlite3.h>

namespace kelp {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view RECORD_SUFFIX = "_prim";

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void reportFailure(const fs::path& file, std::string_view cause) {
    logError("The earlier edition's save {} could not be imported ({}).", file.string(), cause);
}

// A fault of the file, rather than of what it holds, stops the game before the new table is made, so that the next
// start imports again: once the fault has passed, or once the player has moved the folder away.
void stopIfTheFileIsAtFault(const fs::path& file, const fs::path& folder, const SQLite::Exception& error) {
    if (SaveDatabase::isPassing(error))
        SaveDatabase::cannotReach(file, error);
    const int code = error.getErrorCode() & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN || code == SQLITE_PERM)
        throw FatalError(fmt::format("The earlier edition's save {} cannot be read ({}); to start afresh, move the "
                                     "folder {} somewhere else.",
                                     file.string(), error.what(), folder.string()));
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
    const fs::path databaseFile = location / (std::string(APP_PREFIX) + "DB.db");
    const fs::path recordFile = location / (table.name.substr(TABLE_PREFIX.size()) + std::string(RECORD_SUFFIX));
    table.trace("ある？" + recordFile.string() + " :::" + valueToText(isPresent(recordFile)));

    if (hasFile(databaseFile))
        return {convertOldDatabase(databaseFile, table), {}};
    if (!isPresent(recordFile))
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
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY, SaveDatabase::BUSY_TIMEOUT_MS);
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
            stopIfTheFileIsAtFault(file, location, *failure);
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
        reportFailure(location, error.code().message());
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
        }
    }
}

} // namespace kelp
