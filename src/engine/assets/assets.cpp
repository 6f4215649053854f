/*
 * Keeps one table of sprites by name, filled from the atlases of the packs that have been opened,
 * and reads plain files from the asset folder. A pack must be opened before its sprites can be
 * found; nothing here removes them again.
 */
#include "engine/assets/assets.h"

#include "engine/assets/pack_manifest.h"
#include "engine/assets/sprite_data.h"
#include "engine/core/file_bytes.h"
#include "engine/core/log.h"
#include "engine/engine.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace kelp {
namespace fs = std::filesystem;

struct Assets::Index {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::set<std::string, std::less<>> openPacks;
    // Each key is the name inside its value.
    std::unordered_map<std::string_view, std::shared_ptr<const SpriteData>> sprites;
};

Assets& assets() {
    return engine().service<Assets>();
}

Assets::Assets() : index_(std::make_unique<Index>()) {}

// Defined here because Index is incomplete in the header.
Assets::~Assets() = default;

void Assets::openPack(std::string_view name) {
    if (isPackOpen(name))
        return;
    // All atlases are opened before a sprite is added, so one that throws leaves the table
    // untouched.
    std::vector<std::shared_ptr<const AtlasFile>> atlases;
    for (const fs::path& file : filesOfPack(fs::path(pathOf("packs")) / name, ".atlas"))
        atlases.push_back(std::make_shared<AtlasFile>(file));
    for (const auto& atlas : atlases) {
        for (const AtlasEntry& entry : atlas->entries()) {
            const auto sprite = std::make_shared<const SpriteData>(atlas, entry);
            // The key views the name inside the shared sprite, which does not move. For a
            // duplicate, emplace keeps the first sprite.
            if (!index_->sprites.emplace(sprite->name, sprite).second)
                reportFailure(fmt::format("two atlases have the sprite \"{}\"", entry.name));
        }
    }
    // Entered last, so that a pack that failed can be tried again.
    index_->openPacks.emplace(name);
}

bool Assets::isPackOpen(std::string_view name) const {
    return index_->openPacks.contains(name);
}

std::shared_ptr<const SpriteData> Assets::findSprite(std::string_view name) const {
    const auto found = index_->sprites.find(name);
    return found == index_->sprites.end() ? nullptr : found->second;
}

std::string Assets::pathOf(std::string_view file) const {
    return fs::path(engine().config().assetFolder) / file;
}

std::optional<std::string> Assets::readText(std::string_view file) const {
    const std::string path = pathOf(file);
    if (std::error_code error; !fs::is_regular_file(path, error))
        return std::nullopt;
    return fileBytes(path);
}

std::vector<std::string> Assets::list(std::string_view folder) const {
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(folder), error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace kelp
