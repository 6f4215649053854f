#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

// Reading SQLite's pages as they lie in a file, for what a damaged file still holds outside its trees.

// SQLite's integer of one to nine bytes at `at`, which it moves past them.
std::optional<std::uint64_t> varint(std::string_view bytes, std::size_t& at);

// The keys that the cells of a page hold, where the page is one of a tree. A row of the game's table is a record of
// three columns that begins with its key; an entry of its key's index is the key and a row number. Cells that are
// neither, or that run off the page, are passed over.
struct PageKeys {
    std::vector<std::string> rows;
    std::vector<std::string> indexed;
};

// `header` is where the page's own header begins: 100 on the first page, after the file's header, and 0 on the rest.
PageKeys keysOnPage(std::string_view page, std::size_t header);

// The pages of the list of free pages in `file`, of pages of `pageSize` bytes, walked from its header. The header and
// the list may be what is damaged: the walk stops at a page out of the file, at one that it has seen, and at a trunk
// that names more leaves than it has room for or a leaf out of the file, which it leaves out.
std::set<std::int64_t> freeListPages(std::string_view file, std::size_t pageSize);

} // namespace kelp
