/*
 * Keeps uploaded pictures under keys and tells where their pixels lie. add() places a small
 * picture on a shared page and gives a big one its own texture; both add() and find() stamp the
 * entry with the current frame number. endFrame() reads those stamps to choose what to drop, then
 * moves the number on, so it belongs after the frame's drawing. Pages go whole, own textures one
 * by one.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cstring>

namespace kelp {
namespace {

// Not a power of two: rows that far apart fight over the same lines of the processor's cache under software GL.
constexpr int pageSide = 2032;
constexpr std::size_t pageBudget = 3;
// Both limits must hold: 1400 by 100 shares a page, while 500 by 400 passes the side limit but has
// 200000 pixels, over 160000, and gets its own texture.
constexpr int longestSharedSide = 1400, largestSharedArea = 400 * 400;
constexpr std::size_t ownBytesBudget = 32 << 20;
constexpr std::uint64_t framesKeptUnused = 1800, framesBetweenSweeps = 120;

std::size_t bytesOf(const Texels& texels) {
    return std::size_t(texels.width) * texels.height * 4;
}

// Repeats the outermost pixels, so that filtering at the edge never meets a neighbour on the page.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    // Source rows are clamped, so three rows come out as 0, 0, 1, 2, 2.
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
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastDrawn = frame_;
    return &found->second.texels;
}

Texels& TextureCache::add(Key key, const Bitmap& bitmap) {
    Entry& entry = entries_[key];
    entry.lastDrawn = frame_;
    entry.texels.width = bitmap.width;
    entry.texels.height = bitmap.height;
    // The entry stays, with texture 0, so that find() knows the key next time.
    if (bitmap.bytes.empty())
        return entry.texels;
    if (std::max(bitmap.width, bitmap.height) <= longestSharedSide &&
        bitmap.width * bitmap.height <= largestSharedArea) {
        placeOnPage(entry.texels, bitmap);
    } else {
        entry.ownTexture = gl::makeTexture(bitmap.width, bitmap.height, bitmap.bytes.data());
        entry.texels.texture = entry.ownTexture.name();
        ownBytes_ += bytesOf(entry.texels);
    }
    return entry.texels;
}

// Fills shelves from left to right. A shelf may be only about half as tall again as the picture:
// 20 rows accept shelves of 20 to 38. Otherwise a new shelf follows the last one, its height
// rounded up to a multiple of 8. A refusal leaves the page, x and y as they were.
bool TextureCache::Page::reserve(int width, int height, int& x, int& y) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.filled + width <= pageSide && height <= candidate.height &&
               candidate.height <= height * 3 / 2 + 8;
    });
    if (shelf == shelves.end()) {
        const Shelf next{.top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height,
                         .height = (height + 7) / 8 * 8};
        if (next.top + next.height > pageSide)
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
    auto page = std::ranges::find_if(pages_, takes);
    if (page == pages_.end()) {
        page = pages_.insert(page, Page{gl::makeTexture(pageSide, pageSide)});
        // An empty page cannot refuse: the longest bordered side is 1402, or 1408 once rounded up,
        // well below 2032.
        takes(*page);
    }
    gl::upload(page->texture, x, y, bordered);
    texels.texture = page->texture.name();
    texels.u = float(x + 1) / pageSide;
    texels.v = float(y + 1) / pageSide;
    texels.uSpan = float(bitmap.width) / pageSide;
    texels.vSpan = float(bitmap.height) / pageSide;
}

void TextureCache::endFrame() {
    if (pages_.size() > pageBudget)
        dropIdlestPage();
    if (ownBytes_ > ownBytesBudget || frame_ % framesBetweenSweeps == 0)
        dropOwnTextures();
    // Last, since both drops compare stamps with this frame's number.
    ++frame_;
}

// What is still in use on a dropped page is placed anew when it is next drawn.
void TextureCache::dropIdlestPage() {
    std::unordered_map<unsigned, std::size_t> bytesInUse;
    for (const auto& [key, entry] : entries_)
        if (entry.lastDrawn == frame_)
            bytesInUse[entry.texels.texture] += bytesOf(entry.texels);
    const auto inUse = [&](const Page& page) { return bytesInUse[page.texture.name()]; };
    // New pages are appended, so the one left out here is the newest.
    const auto idlest = std::ranges::min_element(pages_.begin(), pages_.end() - 1, {}, inUse);

    // A screen that really needs more than the budget keeps its pages, rather than load them for every frame.
    constexpr std::size_t lightLoad = std::size_t{pageSide} * pageSide * 4 / 8;
    if (inUse(*idlest) > lightLoad)
        return;
    // The entries go first, as finding them takes the page's texture name.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.texels.texture == idlest->texture.name(); });
    pages_.erase(idlest);
}

void TextureCache::dropOwnTextures() {
    std::vector<decltype(entries_)::iterator> unused;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->second.ownTexture.name() && entry->second.lastDrawn != frame_)
            unused.push_back(entry);
    std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastDrawn; });
    for (const auto entry : unused) {
        // The oldest come first, so once one entry may stay, the rest may too. Over budget, even a
        // picture drawn in the last frame goes; one drawn in this frame is not in the list.
        if (ownBytes_ <= ownBytesBudget && frame_ - entry->second.lastDrawn < framesKeptUnused)
            break;
        ownBytes_ -= bytesOf(entry->second.texels);
        entries_.erase(entry);
    }
}

std::size_t TextureCache::bytes() const {
    return ownBytes_ + pages_.size() * pageSide * pageSide * 4;
}

} // namespace kelp
