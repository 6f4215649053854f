#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>

namespace kelp {

class MySQL;
class SaveDatabase;

inline constexpr std::string_view SQL_MANAGER_TAG = "SQLManager";

// The database holder: it names a file in the data folder and keeps it open, with its tables, for the whole game. The
// first scene has one, on a node tagged SQL_MANAGER_TAG.
class SQLiteManager : public Component {
public:
    SQLiteManager();
    ~SQLiteManager() override;

    // Adds the game's holder, tag and all.
    static SQLiteManager& build(Node& parent);

    // Opens the file on first use.
    SaveDatabase& database();

    std::string databaseFile;

protected:
    void onWake() override;

private:
    std::unique_ptr<SaveDatabase> database_;
};

namespace MySqlLiteManager {

// The table "etc_data_" + tableName of the tagged holder, the same one at every call; null if there is no holder.
MySQL* getLocal(std::string_view managerTag, std::string_view tableName, bool debugMode);
void DebugListTables(std::string_view managerTag);

} // namespace MySqlLiteManager

} // namespace kelp
