#pragma once

#include "data/save/damaged_file_check.h"
#include "data/save/save_row.h"

#include <map>
#include <set>

namespace kelp {

class SaveDatabase;

inline constexpr std::string_view TABLE_PREFIX = "etc_data_";

// The statement that makes the table `name`, as the game makes it.
inline std::string tableDefinition(const std::string& name) {
    return "CREATE TABLE IF NOT EXISTS " + name +
           "(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";
}

// A row that the load could not take as it stood.
struct RowRead {
    etc_data row; // as the file holds it
    RowReading::Outcome outcome = RowReading::Outcome::Read;
    // Read under the type code that the game writes for its key, in place of the row's own, which no edition wrote
    // for it or under which it does not read.
    bool isRetyped = false;
};

// One SQLite table of key, value and type rows. The game reads and changes `data` freely; flush() writes what differs
// from the last state loaded or written. Its SaveDatabase makes and owns it.
class MySQL {
public:
    // Loads the table. If it does not exist, creates it and imports the earlier edition's save, as one transaction.
    // `check` is what the check of its file found.
    MySQL(SaveDatabase& manager, std::string name, bool debugMode, FileCheck check = {});

    // Reads every row into `data`. A row that it cannot take as it stood is rewritten at the next flush, whatever
    // `data` then holds under its key.
    void load();
    // One transaction. If it fails the stored rows stand, the error is logged and the next flush tries everything
    // again.
    bool flush();
    // Deletes every row and empties the working copy.
    void clear();

    etc_data createRecord(const std::string& key) const;
    void InsertRecord(const etc_data& row);
    void UpdateRecord(const etc_data& row);
    void DeleteRecord(const etc_data& row) { DeleteRecord(row.key); }
    void DeleteRecord(const std::string& key);
    std::vector<etc_data> storedRows() const;

    void dispRecords() const;
    void trace(const std::string& text) const;

    SaveDatabase& manager;
    const std::string name;
    SaveDictionary data; // the working copy
    bool traceFlush = false;

    // The rows that the last load could not take as they stood, by key. A scalar that did not read is 0 in `data`, a
    // list or dictionary holds what could be read of it (recordToValue() tells what it lacks), and a row of a code that
    // cannot be read leaves its key out.
    const std::map<std::string, RowRead>& misreadRows() const { return misread; }
    const FileCheck& fileCheck() const { return check; }

private:
    void create();
    void writeDifferences();
    void upload(const SaveEntry& entry, bool isStored);
    void traceDictionary(const SaveValue& value) const;

    SaveDictionary dataLast;
    const bool debuging;
    const FileCheck check;
    std::map<std::string, RowRead> misread;
};

} // namespace kelp
