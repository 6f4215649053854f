#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

} // namespace kelp
