#pragma once

#include "data/save/save_row.h"

#include <set>

namespace kelp {

class SaveDatabase;

inline constexpr std::string_view TABLE_PREFIX = "etc_data_";

// The statement that makes the table `name`, as the game makes it.
inline std::string tableDefinition(const std::string& name) {
    return "CREATE TABLE IF NOT EXISTS " + name +
           "(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";
}

// One SQLite table of key, value and type rows. The game reads and changes `data` freely; flush() writes what differs
// from the last state loaded or written. Its SaveDatabase makes and owns it.
class MySQL {
public:
    // Loads the table. If it does not exist, creates it and imports the earlier edition's save, as one transaction.
    MySQL(SaveDatabase& manager, std::string name, bool debugMode);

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

    // What the last load could not take as it stood.
    std::set<std::string> unparsedKeys; // scalars that read as zero; the next flush overwrites them
    // Keys that the game knows, whose rows were read under the type code that the game writes for them in place of one
    // that it never does; the next flush gives their rows that code.
    std::set<std::string> retypedKeys;
    // Lists and dictionaries that hold what they could read (recordToValue() tells what they lack). A value that
    // differs from what they hold overwrites them at the next flush.
    std::set<std::string> damagedListKeys;

private:
    void create();
    void writeDifferences();
    void upload(const SaveEntry& entry, bool isStored);
    void traceDictionary(const SaveValue& value) const;

    SaveDictionary dataLast;
    const bool debuging;
};

} // namespace kelp
