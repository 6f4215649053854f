/*
 * Keeps one SQLite table in memory as two dictionaries: the working copy `data` and `dataLast`,
 * the state that the stored rows are taken to have. Construction either loads an existing table or
 * creates it with the imported save. From then on flush() compares the two, writes the differences
 * in one transaction and lets `dataLast` follow once that has committed. A missing value in
 * `dataLast` means that the row is written again, whatever `data` holds.
 */
#include "data/save/save_table.h"

#include "data/save/save_database.h"
#include "data/save_record.h"
#include "engine/core/log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>

namespace kelp {
namespace {

using Text = std::optional<std::string>;

// An empty argument stays unbound, which SQLite reads as NULL. The index advances all the same:
// for {key, nothing, type} parameters 1 and 3 are bound and 2 is NULL.
void execute(SQLite::Database& database, const std::string& sql, std::initializer_list<Text> arguments) {
    SQLite::Statement statement(database, sql);
    int index = 0;
    for (const Text& argument : arguments) {
        ++index;
        if (argument)
            statement.bind(index, *argument);
    }
    statement.exec();
}

Text textOf(const SQLite::Column& column) {
    return column.isNull() ? Text{} : column.getString();
}

RowReading readUnder(etc_data row, const std::string& code) {
    row.type = code;
    return recordToValue(row);
}

} // namespace

MySQL::MySQL(SaveDatabase& manager, std::string name, bool debugMode, FileCheck check)
    : manager(manager), name(std::move(name)), debuging(debugMode), check(std::move(check)) {
    trace("tablesにクエリを投げます");
    if (std::ranges::count(manager.tableNames(), this->name) > 0) {
        trace("nullなのでLoadします");
        load();
    } else {
        create();
    }
}

void MySQL::create() {
    trace(name + " テーブルは未作成です");
    const EarlierEdition::Save imported = manager.earlierEdition().read(*this);

    // Table and rows commit together: if an insert throws, the table goes too, and the next start
    // comes back to create() instead of loading a half-filled table.
    SQLite::Transaction transaction(manager.connection());
    manager.connection().exec(tableDefinition(name));
    for (const etc_data& row : imported.rows)
        InsertRecord(row);
    for (const auto& [key, value] : imported.record)
        InsertRecord(valueToRecord(key, value));
    transaction.commit();

    // A record is not read back from its rows, whose text has lost the kinds of the values inside dictionaries.
    if (imported.record.size() > 0) {
        data = dataLast = imported.record;
    } else {
        trace("nullなのでLoadします");
        load();
    }
}

void MySQL::load() {
    trace("データをロード");
    SaveDictionary loaded;
    misread.clear();
    for (const etc_data& row : storedRows()) {
        const std::string code = row.type.value_or("");
        trace(row.key + "をロード type" + code);
        RowReading reading = recordToValue(row);
        bool isRetyped = false;
        // A code that no edition wrote for a key that the game knows is damage to the code, not to the value, and so is
        // one under which a scalar does not read where the key's own code reads it, and the code of a missing value
        // over a value.
        if (const auto own = MyData::typeCodeOf(row.key); own && code != *own) {
            // A code that cannot have been written is dropped for the key's own, even if that
            // reads badly. A possible code gives way only if the row is a bad scalar or of unknown
            // type under it and the key's own code reads; otherwise the first reading stands.
            const bool isNeverWritten = !mayHaveWritten(*own, code);
            if (isNeverWritten || reading.outcome == RowReading::Outcome::BadScalar ||
                reading.outcome == RowReading::Outcome::UnknownType) {
                RowReading again = readUnder(row, *own);
                isRetyped = again.outcome == RowReading::Outcome::Read;
                if (isNeverWritten || isRetyped)
                    reading = std::move(again);
            }
        }
        if (reading.outcome != RowReading::Outcome::Read || isRetyped)
            misread[row.key] = {row, reading.outcome, isRetyped};
        switch (reading.outcome) {
        case RowReading::Outcome::Read:
        case RowReading::Outcome::DamagedList:
            // Traced before the next case moves the value out of `reading`.
            if (code == "A" || code == "AA")
                traceDictionary(reading.value);
            [[fallthrough]];
        case RowReading::Outcome::BadScalar: loaded[row.key] = std::move(reading.value); break;
        case RowReading::Outcome::UnknownType:
            // The key is absent from `data`, and its row stays until the key is set again.
            trace(row.key + "のデータ形式:" + code + "は読み取れませんでした");
            break;
        }
    }
    data = dataLast = std::move(loaded);
    // Marked as never written, so that the next flush writes their rows, even where `data` holds what they read as: a
    // list without a value reads as an empty one.
    for (const auto& [key, read] : misread)
        if (dataLast.contains(key))
            dataLast[key] = {};
}

// An SQLite exception unwinds the transaction, which rolls back, before the handler runs.
// `dataLast` is then untouched, so the next flush finds the same differences.
bool MySQL::flush() {
    try {
        SQLite::Transaction transaction(manager.connection());
        writeDifferences();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        logError("The game could not be saved to {} ({}); the previous save stands.", manager.file().string(),
                 error.what());
        return false;
    }
    dataLast = data;
    return true;
}

// Must run inside the caller's transaction. With a unchanged, b new in `data` and c only in
// `dataLast`, a is skipped, b inserted and c deleted.
void MySQL::writeDifferences() {
    // The table itself is asked which keys it has, since `dataLast` lacks the keys of rows whose
    // code could not be read; inserting one of those would break the primary key.
    std::set<std::string> storedKeys;
    SQLite::Statement query(manager.connection(), "SELECT key FROM " + name);
    while (query.executeStep())
        storedKeys.insert(query.getColumn(0).getString());

    for (const SaveEntry& entry : data)
        upload(entry, storedKeys.contains(entry.key));
    for (const SaveEntry& entry : dataLast)
        if (!data.contains(entry.key))
            DeleteRecord(entry.key);
}

void MySQL::upload(const SaveEntry& entry, bool isStored) {
    const SaveValue* last = dataLast.find(entry.key);
    // A row is left alone only if it is stored and was last known with an equal, present value. A
    // value that stays missing is therefore written at every flush.
    if (isStored && last && !last->isMissing() && MySQLUtility::ValueEquals(entry.value, *last))
        return;
    const etc_data row = createRecord(entry.key);
    if (isStored) {
        if (traceFlush)
            logDebug("【 更新 】{}を更新保存します。: {}", row.key, *row.value);
        UpdateRecord(row);
    } else {
        if (traceFlush)
            logDebug("【 新規 】{}を新規保存します。: {}", row.key, *row.value);
        InsertRecord(row);
    }
}

// The rows go first: if the statement throws, both dictionaries keep their contents. With both
// empty, the next flush finds nothing to delete.
void MySQL::clear() {
    manager.connection().exec("DELETE FROM " + name);
    data = dataLast = {};
}

// A key that `data` lacks gives the same row as a missing value. The type is read without a test,
// so valueToRecord() must set one in either case.
etc_data MySQL::createRecord(const std::string& key) const {
    const SaveValue* value = data.find(key);
    etc_data row = value ? valueToRecord(key, *value) : valueToRecord(key, {});
    trace("チェック対象key [" + key + "]" + (row.type == "P" ? " == null" : *row.type));
    if (row.type->starts_with('V'))
        trace(key + "はList形式です");
    else if (row.type->starts_with('A'))
        trace("obj.valueCode: " + row.value.value_or(""));
    return row;
}

void MySQL::InsertRecord(const etc_data& row) {
    execute(manager.connection(), "INSERT INTO " + name + " (key,value,type) VALUES (?, ?, ?)",
            {row.key, row.value, row.type});
}

// The arguments follow the order of the question marks, so the key comes last. A key without a row
// changes nothing and raises no error.
void MySQL::UpdateRecord(const etc_data& row) {
    execute(manager.connection(), "UPDATE " + name + " SET value = ?, type = ? WHERE key = ?",
            {row.value, row.type, row.key});
}

void MySQL::DeleteRecord(const std::string& key) {
    execute(manager.connection(), "DELETE FROM " + name + " WHERE key = ?", {key});
}

// Columns are found by name, so their order in the table does not matter.
std::vector<etc_data> MySQL::storedRows() const {
    std::vector<etc_data> rows;
    SQLite::Statement query(manager.connection(), "SELECT * FROM " + name);
    while (query.executeStep())
        rows.push_back(
            {query.getColumn("key").getString(), textOf(query.getColumn("value")), textOf(query.getColumn("type"))});
    return rows;
}

void MySQL::dispRecords() const {
    logDebug("-------- {} Data-------", name);
    for (const etc_data& row : storedRows())
        logDebug("{} {} {}", row.key, row.value.value_or(""), row.type.value_or(""));
    logDebug("------------------------------");
}

void MySQL::traceDictionary(const SaveValue& value) const {
    const auto* dictionary = value.as<SaveDictionary>();
    if (!debuging || !dictionary)
        return;
    trace("-------PARSE RESULT-------");
    for (const auto& [key, entry] : *dictionary)
        trace("key:" + key + " value:" + scalarText(entry).value_or(entry.isMissing() ? "null" : "[object]"));
    trace("-------PARSE END-------");
}

void MySQL::trace(const std::string& text) const {
    if (debuging)
        logDebug("{}", text);
}

} // namespace kelp
