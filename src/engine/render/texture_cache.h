#pragma once

#include "engine/render/coverage.h"
#include "engine/render/gl/objects.h"

#include <unordered_map>

namespace kelp {

// Where a picture's pixels lie on the graphics side.
struct Texels {
    unsigned texture = 0;
    float u = 0, v = 0, uSpan = 1, vSpan = 1;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0; // for a glyph: its top left corner, in pixels from the pen
    std::vector<Patch> patches;
};

// Holds the pictures that have been drawn lately. Small ones share pages, so that a frame needs few draw calls; big
// ones get a texture each. Nothing is dropped during a frame, so what find() and add() give is good until endFrame().
class TextureCache {
public:
    struct Key {
        std::uint64_t owner = 0, variant = 0;
        bool operator==(const Key&) const = default;
    };

    Texels* find(Key key);
    Texels& add(Key key, const Bitmap& bitmap);
    // Drops what has not been drawn for a while, or sooner if the cache is over its budget.
    void endFrame();

    std::size_t bytes() const;

private:
    struct Shelf {
        int top = 0, height = 0, filled = 0;
    };
    struct Page {
        gl::Object texture;
        std::vector<Shelf> shelves;

        bool reserve(int width, int height, int& x, int& y);
    };
    struct Entry {
        Texels texels;
        gl::Object ownTexture;
        std::uint64_t lastDrawn = 0;
    };
    struct Hash {
        std::size_t operator()(Key key) const { return key.owner * 0x9E3779B97F4A7C15 ^ key.variant; }
    };

    void placeOnPage(Texels& texels, const Bitmap& bitmap);
    void dropIdlestPage();
    void dropOwnTextures();

    std::unordered_map<Key, Entry, Hash> entries_;
    std::vector<Page> pages_;
    std::size_t ownBytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace kelp
