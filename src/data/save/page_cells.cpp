/*
 * Decodes SQLite's big-endian page format straight from raw bytes, without going through SQLite,
 * so damaged input yields fewer results rather than an error. Keys come from following a page's
 * cell pointers to each record, whose header of varints gives the columns' types and lengths. Free
 * pages come from a separate walk along the chain of trunk pages that starts in the file's header.
 * Nothing is kept between calls.
 */
#include "data/save/page_cells.h"

#include <algorithm>

namespace kelp {
namespace {

unsigned twoBytes(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

std::uint32_t fourBytes(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(twoBytes(bytes, at)) << 16 | twoBytes(bytes, at + 2);
}

} // namespace

// Each byte gives seven bits, high ones first, and a set top bit means that more follow: 0x81 0x01
// is 1 * 128 + 1 = 129. A ninth byte gives all eight bits, which fills 64. Where the bytes run out
// first the result is empty, though `at` has moved.
std::optional<std::uint64_t> varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int n = 0; n < 9 && at < bytes.size(); ++n) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (n == 8)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return value;
    }
    return std::nullopt;
}

PageKeys keysOnPage(std::string_view page, std::size_t header) {
    enum : unsigned char { INDEX_INTERIOR = 2, INDEX_LEAF = 10, TABLE_LEAF = 13 };
    PageKeys keys;
    const auto kind = static_cast<unsigned char>(page[header]);
    if (kind != INDEX_INTERIOR && kind != INDEX_LEAF && kind != TABLE_LEAF)
        return keys;
    // An interior page's header has four more bytes, for its rightmost child, and each of its
    // cells begins with a four-byte child page number.
    const std::size_t pointers = header + (kind == INDEX_INTERIOR ? 12 : 8);
    const unsigned cells = twoBytes(page, header + 3);
    for (unsigned cell = 0; cell < cells && pointers + 2 * cell + 2 <= page.size(); ++cell) {
        std::size_t at = twoBytes(page, pointers + 2 * cell) + (kind == INDEX_INTERIOR ? 4 : 0);
        // The payload's size, and in a row the row number, before the record.
        if (!varint(page, at) || (kind == TABLE_LEAF && !varint(page, at)))
            continue;
        const std::size_t start = at;
        const auto headerSize = varint(page, at);
        std::vector<std::uint64_t> types;
        // Four types are enough to tell a record of two or three columns from a longer one.
        while (headerSize && at < start + *headerSize && types.size() < 4)
            if (const auto type = varint(page, at))
                types.push_back(*type);
            else
                break;
        // A text of n bytes has the type 13 + 2n; the integers are 1 to 6, 8 and 9.
        if (!headerSize || *headerSize > page.size() || types.empty() || types[0] < 13 || types[0] % 2 == 0)
            continue;
        const std::size_t body = start + *headerSize;
        const std::size_t length = (types[0] - 13) / 2;
        // Subtracting keeps a huge damaged length from overflowing the sum. Type 23, for example,
        // needs (23 - 13) / 2 = 5 bytes.
        if (body > page.size() || length > page.size() - body)
            continue;
        const std::string key(page.substr(body, length));
        // Type 7 is a floating-point number, which no row number is.
        const bool isInteger = types.size() == 2 && types[1] >= 1 && types[1] <= 9 && types[1] != 7;
        if (kind == TABLE_LEAF && types.size() == 3)
            keys.rows.push_back(key);
        else if (kind != TABLE_LEAF && isInteger)
            keys.indexed.push_back(key);
    }
    return keys;
}

std::set<std::int64_t> freeListPages(std::string_view file, std::size_t pageSize) {
    std::set<std::int64_t> pages;
    if (pageSize < 512 || file.size() < 100)
        return pages;
    const std::size_t count = file.size() / pageSize;
    // Pages count from 1, so the 0 that ends the list also stops the walk.
    const auto isInFile = [&](std::uint32_t number) { return number >= 1 && number <= count; };
    // A trunk page names the next trunk, then how many leaves it holds, then each leaf: four bytes each.
    for (std::uint32_t trunk = fourBytes(file, 32); isInFile(trunk) && !pages.contains(trunk);) {
        const std::size_t at = (trunk - 1) * pageSize;
        const std::uint32_t leaves = fourBytes(file, at + 4);
        // Two of the page's four-byte slots are taken by the next trunk and the count: 4096 bytes
        // leave room for 1022 leaves.
        if (leaves > pageSize / 4 - 2)
            break;
        std::vector<std::uint32_t> named;
        for (std::uint32_t leaf = 0; leaf < leaves; ++leaf)
            named.push_back(fourBytes(file, at + 8 + 4 * leaf));
        if (!std::ranges::all_of(named, isInFile))
            break;
        pages.insert(trunk);
        pages.insert(named.begin(), named.end());
        trunk = fourBytes(file, at);
    }
    return pages;
}

} // namespace kelp
