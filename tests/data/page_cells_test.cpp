#include "data/save/page_cells.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelp {
namespace {

constexpr std::size_t PAGE = 512;

void putFour(std::string& file, std::size_t at, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte)
        file[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
}

// A file of `pages` pages whose header begins the free list at `first`.
std::string fileOf(std::size_t pages, std::uint32_t first) {
    std::string file(pages * PAGE, '\0');
    putFour(file, 32, first);
    return file;
}

// A trunk page on `page` that names the next trunk and its leaves.
void trunk(std::string& file, std::uint32_t page, std::uint32_t next, const std::vector<std::uint32_t>& leaves) {
    const std::size_t at = (page - 1) * PAGE;
    putFour(file, at, next);
    putFour(file, at + 4, static_cast<std::uint32_t>(leaves.size()));
    for (std::size_t leaf = 0; leaf < leaves.size(); ++leaf)
        putFour(file, at + 8 + 4 * leaf, leaves[leaf]);
}

using Pages = std::set<std::int64_t>;

TEST(FreeListPages, AreTheTrunksAndTheirLeavesUpToWhatTheHeaderOrAListCannotMean) {
    std::string file = fileOf(8, 3);
    trunk(file, 3, 6, {4, 5});
    trunk(file, 6, 0, {8});
    EXPECT_EQ(freeListPages(file, PAGE), (Pages{3, 4, 5, 6, 8}));

    trunk(file, 6, 3, {8}); // back to the first trunk
    EXPECT_EQ(freeListPages(file, PAGE), (Pages{3, 4, 5, 6, 8}));
    trunk(file, 6, 0, {9}); // a leaf past the end, so the second trunk is no trunk
    EXPECT_EQ(freeListPages(file, PAGE), (Pages{3, 4, 5}));
    // More leaves than the page has room for, each of them a page of the file: the last lies on the next page.
    trunk(file, 6, 0, std::vector<std::uint32_t>(PAGE / 4 - 1, 8));
    EXPECT_EQ(freeListPages(file, PAGE), (Pages{3, 4, 5}));
    trunk(file, 3, 9, {4, 5}); // the next trunk past the end
    EXPECT_EQ(freeListPages(file, PAGE), (Pages{3, 4, 5}));

    EXPECT_THAT(freeListPages(fileOf(8, 0), PAGE), testing::IsEmpty());
    EXPECT_THAT(freeListPages(fileOf(8, 9), PAGE), testing::IsEmpty());
    EXPECT_THAT(freeListPages(file.substr(0, 50), PAGE), testing::IsEmpty());
}

// A leaf page of `kind` with the one cell `cell`, at byte 400.
std::string pageWith(char kind, const std::string& cell, std::size_t at = 400) {
    std::string page(PAGE, '\0');
    page[0] = kind;
    page[4] = 1;
    page[8] = static_cast<char>(at >> 8);
    page[9] = static_cast<char>(at & 0xff);
    page.replace(at, std::min(cell.size(), PAGE - at), cell.substr(0, PAGE - at));
    return page;
}

TEST(KeysOnPage, AreTheKeysOfRowsAndOfIndexEntriesAndNothingElse) {
    // The row "ini", "1", "PI" as row 7: the payload's size, the row number, then the record's header of text types.
    const std::string row = std::string("\x0a\x07\x04\x13\x0f\x11", 6) + "ini1PI";
    // The index's entry of "ini" for row 7.
    const std::string entry = std::string("\x07\x03\x13\x01", 4) + "ini\x07";
    constexpr char TABLE_LEAF = 13, INDEX_LEAF = 10, TABLE_INTERIOR = 5;

    EXPECT_EQ(keysOnPage(pageWith(TABLE_LEAF, row), 0).rows, std::vector<std::string>{"ini"});
    EXPECT_THAT(keysOnPage(pageWith(TABLE_LEAF, row), 0).indexed, testing::IsEmpty());
    EXPECT_EQ(keysOnPage(pageWith(INDEX_LEAF, entry), 0).indexed, std::vector<std::string>{"ini"});
    EXPECT_THAT(keysOnPage(pageWith(INDEX_LEAF, entry), 0).rows, testing::IsEmpty());
    // On the first page, after the file's header.
    std::string first = pageWith(TABLE_LEAF, row);
    first.replace(100, 10, first.substr(0, 10));
    first.replace(0, 10, 10, '\0');
    EXPECT_EQ(keysOnPage(first, 100).rows, std::vector<std::string>{"ini"});

    // A cell that runs off the page, an entry where a row belongs, and a page of another kind.
    EXPECT_THAT(keysOnPage(pageWith(TABLE_LEAF, row, PAGE - 8), 0).rows, testing::IsEmpty());
    EXPECT_THAT(keysOnPage(pageWith(TABLE_LEAF, entry), 0).rows, testing::IsEmpty());
    EXPECT_THAT(keysOnPage(pageWith(TABLE_INTERIOR, row), 0).rows, testing::IsEmpty());
}

} // namespace
} // namespace kelp
