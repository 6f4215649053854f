#pragma once

#include "engine/assets/bitmap.h"
#include "engine/core/file_stream.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>

namespace kelp {

// What an atlas's index says of one sprite. Lengths are in stage units, from the top left corner.
struct AtlasEntry {
    // The pixels at one detail: a zstd frame with a checksum.
    struct Level {
        std::uint32_t width = 0, height = 0;
        std::uint32_t offset = 0, size = 0; // in bytes, from the end of the index
    };

    std::string name;
    float width = 0, height = 0;
    float originX = 0, originY = 0;
    std::array<float, 4> slice{}; // left, top, right, bottom
    std::vector<Level> levels;    // level n has 2^n pixels to a unit
};

// A sprite on its way into an atlas.
struct PackedSprite {
    PackedSprite() = default;
    // `pixels` has `detail` pixels to a unit; the lower details are made from it.
    PackedSprite(AtlasEntry entry, Bitmap pixels, int detail);

    AtlasEntry entry;
    std::vector<std::string> levels;
};

void writeAtlas(const std::filesystem::path& path, std::span<const PackedSprite> sprites);

// An open `.atlas` file: a signature, the index, then every sprite's pixels at every detail, each compressed by itself
// so that only what is drawn need be read. Every failure is a FatalError that names the file.
class AtlasFile {
public:
    explicit AtlasFile(std::filesystem::path path);

    const std::vector<AtlasEntry>& entries() const { return index_; }
    Bitmap read(const AtlasEntry::Level& level) const;

private:
    std::string readBytes(std::uint64_t offset, std::uint64_t size) const;
    void readIndex();
    [[noreturn]] void failDamaged() const;

    std::filesystem::path path_;
    mutable InputFile file_;
    std::uint64_t fileSize_ = 0, pixelsStart_ = 0;
    std::vector<AtlasEntry> index_;
};

} // namespace kelp
