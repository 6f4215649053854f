#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

struct SpriteData;

// The game's read-only files. A service: `assets()`.
class Assets {
public:
    Assets();
    ~Assets();

    // Makes a pack's sprites available by name for the rest of the game. It reads only their index, so it is quick.
    // Opening twice does nothing. Throws FatalError, naming the file, if the pack is missing or damaged.
    void openPack(std::string_view name);
    bool isPackOpen(std::string_view name) const;

    // Paths are relative to the asset folder: "CSV/TankData.tsv".
    std::string pathOf(std::string_view file) const;
    std::optional<std::string> readText(std::string_view file) const;
    // The names of a folder's files, sorted.
    std::vector<std::string> list(std::string_view folder) const;

private:
    friend class Sprite;
    struct Index;

    std::shared_ptr<const SpriteData> findSprite(std::string_view name) const;

    std::unique_ptr<Index> index_;
};

Assets& assets();

} // namespace kelp
