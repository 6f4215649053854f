/*
 * Loads the earlier edition's record files on waking and turns each into a table in
 * `sharedObjects`. convertAmfObject() handles objects and checkHashTable() tables; they call each
 * other for nested containers, and both build a new container rather than change their source. An
 * exception ends the reading, but the records stored before it stay.
 */
#include "data/save/shared_object_manager.h"

#include "data/save/earlier_edition.h"
#include "engine/core/log.h"
#include "platform/folders.h"

#include <set>

namespace kelp {
namespace {

using Kind = amf::Container::Kind;

bool holds(const amf::Value& value, Kind kind) {
    const amf::Container* container = amf::asContainer(value);
    return container && container->kind == kind;
}

} // namespace

void SharedObjectManager::onWake() {
    // A second instance destroys itself before it reads anything.
    if (&Instance() != this) {
        destroy();
        return;
    }
    node().keepAcrossScenes();
    try {
        ReadFileStream(EarlierEdition::getDirectoryInfoByPlatform(dataFolder()));
    } catch (const std::runtime_error& error) {
        logError("★Reading the earlier edition's records failed: {}", error.what());
    }
    isReady = true;
}

void SharedObjectManager::ReadFileStream(const std::filesystem::path& folder) {
    for (const auto& file : EarlierEdition::recordFiles(folder)) {
        const auto object = amf::readObjectFile(file);
        if (!object)
            continue;
        // Converted before its set name is looked up, so a file without one can still throw here.
        // Of two files with the same set name, the later replaces the earlier.
        amf::Container record = convertAmfObject(*object);
        if (const auto setName = EarlierEdition::setNameOf(file))
            sharedObjects[*setName] = std::move(record);
    }
}

amf::Container SharedObjectManager::convertAmfObject(const amf::Container& object) {
    amf::Container table{Kind::Table, {}};
    std::set<std::string_view> keys;
    for (const auto& [key, value] : object.entries) {
        // Missing values are passed over before the check for duplicates: a missing a and a = 1
        // give one entry, whereas a = 1 and a = 2 throw.
        if (std::holds_alternative<std::monostate>(value))
            continue;
        if (!keys.insert(key).second)
            throw amf::Error("a key occurs twice");
        if (std::holds_alternative<amf::Bytes>(value))
            throw amf::Error("an array holds bytes");

        // A nested table is converted in depth, while an array only changes its kind and keeps its
        // entries as they are.
        if (holds(value, Kind::Table))
            table.entries.emplace_back(key, amf::share(checkHashTable(*amf::asContainer(value))));
        else if (holds(value, Kind::Array))
            table.entries.emplace_back(key, amf::share({Kind::Table, amf::asContainer(value)->entries}));
        else
            table.entries.emplace_back(key, value);
    }
    return table;
}

// Unlike convertAmfObject(), this keeps missing values, arrays and bytes that stand directly in
// the table.
amf::Container SharedObjectManager::checkHashTable(const amf::Container& table) {
    amf::Container copy = table;
    for (auto& [key, value] : copy.entries) {
        if (holds(value, Kind::Table))
            value = amf::share(checkHashTable(*amf::asContainer(value)));
        else if (holds(value, Kind::Object))
            value = amf::share(convertAmfObject(*amf::asContainer(value)));
    }
    return copy;
}

void SharedObjectManager::debugTable(const amf::Container& table, std::string_view name) {
    logDebug("------- VIEW {}---------", name);
    for (const auto& [key, value] : EarlierEdition::convertAmfObject(table))
        logDebug("key:{} @param  {}", key, scalarText(value).value_or(value.isMissing() ? "" : "[object]"));
    logDebug("------VIEW END----------");
}

} // namespace kelp
