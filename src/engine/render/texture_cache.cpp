#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cstring>

namespace kelp {
namespace {

constexpr int PageSide = 2048;
constexpr std::size_t PageBudget = 3;
constexpr int LongestSharedSide = 1400, LargestSharedArea = 400 * 400;
constexpr std::size_t OwnBytesBudget = 48 << 20;
constexpr std::uint64_t FramesKeptUnused = 1800, FramesBetweenSweeps = 120;

std::size_t bytesOf(const Texels& texels) {
    return std::size_t(texels.width) * texels.height * 4;
}

// Repeats the outermost pixels, so that filtering at the edge never meets a neighbour on the page.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::memcpy(result.at(0, y), bitmap.at(0, row), 4);
        std::memcpy(result.at(1, y), bitmap.at(0, row), std::size_t(bitmap.width) * 4);
        std::memcpy(result.at(result.width - 1, y), bitmap.at(bitmap.width - 1, row), 4);
    }
    return result;
}

} // namespace

Texels* TextureCache::find(Key key) {
    const auto found = entries.find(key);
    if (found == entries.end())
        return nullptr;
    found->second.lastDrawn = frame;
    return &found->second.texels;
}

Texels& TextureCache::add(Key key, const Bitmap& bitmap) {
    Entry& entry = entries[key];
    entry.lastDrawn = frame;
    entry.texels.width = bitmap.width;
    entry.texels.height = bitmap.height;
    if (std::max(bitmap.width, bitmap.height) <= LongestSharedSide &&
        bitmap.width * bitmap.height <= LargestSharedArea) {
        placeOnPage(entry.texels, bitmap);
    } else {
        entry.ownTexture = gl::makeTexture(bitmap.width, bitmap.height, bitmap.bytes.data());
        entry.texels.texture = entry.ownTexture.name();
        ownBytes += bytesOf(entry.texels);
    }
    return entry.texels;
}

bool TextureCache::Page::reserve(int width, int height, int& x, int& y) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.filled + width <= PageSide && height <= candidate.height &&
               candidate.height <= height * 3 / 2 + 8;
    });
    if (shelf == shelves.end()) {
        const Shelf next{.top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height,
                         .height = (height + 7) / 8 * 8};
        if (next.top + next.height > PageSide)
            return false;
        shelf = shelves.insert(shelf, next);
    }
    x = shelf->filled;
    y = shelf->top;
    shelf->filled += width;
    return true;
}

void TextureCache::placeOnPage(Texels& texels, const Bitmap& bitmap) {
    const Bitmap bordered = withBorder(bitmap);
    int x = 0, y = 0;
    const auto takes = [&](Page& page) { return page.reserve(bordered.width, bordered.height, x, y); };
    auto page = std::ranges::find_if(pages, takes);
    if (page == pages.end()) {
        page = pages.insert(page, Page{gl::makeTexture(PageSide, PageSide)});
        takes(*page);
    }
    gl::upload(page->texture, x, y, bordered);
    texels.texture = page->texture.name();
    texels.u = float(x + 1) / PageSide;
    texels.v = float(y + 1) / PageSide;
    texels.uSpan = float(bitmap.width) / PageSide;
    texels.vSpan = float(bitmap.height) / PageSide;
}

void TextureCache::endFrame() {
    if (pages.size() > PageBudget)
        dropIdlestPage();
    if (ownBytes > OwnBytesBudget || frame % FramesBetweenSweeps == 0)
        dropOwnTextures();
    ++frame;
}

// What is still in use on the page moves to another when it is next drawn. A screen that really needs more than the
// budget keeps its pages, rather than load them again for every frame.
void TextureCache::dropIdlestPage() {
    std::unordered_map<unsigned, std::size_t> bytesInUse;
    for (const auto& [key, entry] : entries)
        if (entry.lastDrawn == frame)
            bytesInUse[entry.texels.texture] += bytesOf(entry.texels);
    const auto inUse = [&](const Page& page) { return bytesInUse[page.texture.name()]; };
    const auto idlest = std::ranges::min_element(pages.begin(), pages.end() - 1, {}, inUse);
    if (inUse(*idlest) > PageSide * PageSide * 4 / 3)
        return;
    std::erase_if(entries, [&](const auto& entry) { return entry.second.texels.texture == idlest->texture.name(); });
    pages.erase(idlest);
}

void TextureCache::dropOwnTextures() {
    std::vector<decltype(entries)::iterator> unused;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry->second.ownTexture.name() && entry->second.lastDrawn != frame)
            unused.push_back(entry);
    std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastDrawn; });
    for (const auto entry : unused) {
        if (ownBytes <= OwnBytesBudget && frame - entry->second.lastDrawn < FramesKeptUnused)
            break;
        ownBytes -= bytesOf(entry->second.texels);
        entries.erase(entry);
    }
}

std::size_t TextureCache::bytes() const {
    return ownBytes + pages.size() * PageSide * PageSide * 4;
}

} // namespace kelp
