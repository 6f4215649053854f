#pragma once

#include "frame/singleton.h"
#include "platform/amf/amf.h"

#include <filesystem>
#include <map>

namespace kelp {

// Reads the earlier edition's record files when it wakes, for looking at. No scene of the game carries one: the import
// itself is EarlierEdition's.
class SharedObjectManager : public Singleton<SharedObjectManager> {
public:
    // The first file that cannot be read throws and ends the reading.
    void ReadFileStream(const std::filesystem::path& folder);

    // Leaves out missing values and turns arrays into tables. Objects inside it stay as they are.
    static amf::Container convertAmfObject(const amf::Container& object);
    // Copies a table, converting the objects in it.
    static amf::Container checkHashTable(const amf::Container& table);
    static void debugTable(const amf::Container& table, std::string_view name);

    std::map<std::string, amf::Container> sharedObjects; // by save set
    bool isReady = false;                                // the reading has ended, well or not

protected:
    void onWake() override;
};

} // namespace kelp
