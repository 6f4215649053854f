#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelp::legacy {

using TextRows = std::vector<std::vector<std::string>>;

// Reads comma-separated text. Quotes may open and close anywhere in a cell, and two in a row inside them stand for one.
// White space at the start of a line, and so any blank line, is dropped.
class CSVReader {
public:
    // The last character always belongs to the last cell, even if it is a line feed.
    static TextRows ParseCSV(std::string_view src);
};

// Whether the row's first cell begins with `prefix`.
bool rowBeginsWith(const std::vector<std::string>& row, std::string_view prefix);
void logMissingBlock(std::string_view name);

} // namespace kelp::legacy
