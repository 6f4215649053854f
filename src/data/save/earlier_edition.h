#pragma once

#include "data/save/save_row.h"

#include <filesystem>
#include <map>

namespace kelp {

class MySQL;
namespace amf {
struct Container;
}

// The saves that the game's earlier edition left in a folder of its own, either as a database with tables like ours or
// as one AMF record file for each save set. They are only ever read, and only when a save table does not exist yet.
class EarlierEdition {
public:
    // At most one of the two holds anything.
    struct Save {
        std::vector<etc_data> rows;
        SaveDictionary record;
    };

    explicit EarlierEdition(std::filesystem::path folder) : location(std::move(folder)) {}

    // Its folder lies beside ours.
    static std::filesystem::path getDirectoryInfoByPlatform(const std::filesystem::path& dataFolder);
    // The files of `folder` that may hold a record.
    static std::vector<std::filesystem::path> recordFiles(const std::filesystem::path& folder);
    // The save set that a record file is named after, if it is named after one.
    static std::optional<std::string> setNameOf(const std::filesystem::path& file);
    // Arrays become dictionaries with the keys "0", "1" and so on. Throws amf::Error if a key clashes.
    static SaveDictionary convertAmfObject(const amf::Container& object);

    const std::filesystem::path& folder() const { return location; }

    // The whole save for that table, or nothing: a save that cannot be read to its end is reported and left out. A file
    // that cannot be examined, opened or copied is a FatalError instead, so that the next start imports again.
    Save read(const MySQL& table);

private:
    std::vector<etc_data> convertOldDatabase(const std::filesystem::path& file, const MySQL& table) const;
    void ReadFileStream(const MySQL& table);

    std::filesystem::path location;
    // Records by full table name, read when the first one is needed.
    std::optional<std::map<std::string, SaveDictionary>> sharedObjects;
};

} // namespace kelp
