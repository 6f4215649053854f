/*
 * Finds the save database through the scene: a tagged node holds the component, which opens its
 * file on first use and owns it, and the functions at the end look that node up by tag at each
 * call. A failed search is logged and yields null, or no listing.
 */
#include "data/save/sqlite_manager.h"

#include "data/save/save_database.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "platform/folders.h"

namespace kelp {
namespace {

SQLiteManager* findHolder(std::string_view tag) {
    const Node* node = sceneTree().findTagged(tag);
    SQLiteManager* holder = node ? node->findComponent<SQLiteManager>() : nullptr;
    if (!holder)
        logWarning("No node tagged \"{}\" has an SQLiteManager.", tag);
    return holder;
}

} // namespace

SQLiteManager::SQLiteManager() : databaseFile(SAVE_FILE_NAME) {}

// Defined here, where SaveDatabase is complete, as the unique_ptr needs in order to delete it.
SQLiteManager::~SQLiteManager() = default;

SQLiteManager& SQLiteManager::build(Node& parent) {
    Node& node = parent.addChild("SQLManager");
    node.setTag(std::string(SQL_MANAGER_TAG));
    return node.add<SQLiteManager>();
}

void SQLiteManager::onWake() {
    node().keepAcrossScenes();
}

SaveDatabase& SQLiteManager::database() {
    // `databaseFile` is read only when the file is first opened; a change made afterwards opens no
    // other file.
    if (!database_)
        database_ = std::make_unique<SaveDatabase>(dataFolder() / databaseFile);
    return *database_;
}

// The table belongs to the holder's database, not to the caller. This call opens the file if
// nothing has yet.
MySQL* MySqlLiteManager::getLocal(std::string_view managerTag, std::string_view tableName, bool debugMode) {
    SQLiteManager* holder = findHolder(managerTag);
    if (!holder)
        return nullptr;
    logDebug("*****SQLManager...{}", holder->node().name());
    logDebug("*****manager.databaseFile:{}", holder->databaseFile);
    return &holder->database().table(tableName, debugMode);
}

void MySqlLiteManager::DebugListTables(std::string_view managerTag) {
    if (SQLiteManager* holder = findHolder(managerTag))
        for (const std::string& name : holder->database().tableNames())
            logDebug("{}", name);
}

} // namespace kelp
