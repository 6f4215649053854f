/*
 * Turns CSV text into rows of cells by eating the text from the front, one byte at a time. A
 * finished cell moves into the current row and a finished row into the result, each leaving an
 * empty one behind. The mode decides whether commas and line ends separate or are plain text.
 */
#include "frame/legacy/csv_reader.h"

#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelp::legacy {

namespace {

enum class ParsingMode { OutQuote, InQuote };

// The length in bytes of the white space character that `text` begins with, or 0.
std::size_t leadingSpace(std::string_view text) {
    static constexpr auto spaces = std::to_array<std::string_view>(
        {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
         "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
         "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});
    // No entry is the beginning of another, so their order does not matter. The size counts bytes:
    // U+3000 gives 3 in UTF-8.
    const auto space = std::ranges::find_if(spaces, [&](std::string_view each) { return text.starts_with(each); });
    return space == spaces.end() ? 0 : space->size();
}

} // namespace

TextRows CSVReader::ParseCSV(std::string_view src) {
    TextRows rows;
    std::vector<std::string> row;
    std::string cell;
    ParsingMode mode = ParsingMode::OutQuote;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    const auto endRow = [&] {
        endCell();
        rows.push_back(std::exchange(row, {}));
    };

    while (!src.empty()) {
        const bool isQuoted = mode == ParsingMode::InQuote;
        // A last line of one cell that ends in white space does not count.
        if (!isQuoted && row.empty() && leadingSpace(src) == src.size())
            break;
        const char c = src.front();
        src.remove_prefix(1);
        // The last character has no successor to look at, and it must close the row. "a,b" ends
        // with the cell "b"; "a," ends "a" here and then adds an empty cell through endRow.
        if (src.empty()) {
            if (!isQuoted && c == ',')
                endCell();
            else if (!isQuoted || c != '"')
                cell += c;
            endRow();
        } else if (isQuoted && c == '"' && src.front() == '"') {
            // Keeps one quote of the pair and skips the other without leaving the quotes: "a""b"
            // becomes a"b.
            cell += c;
            src.remove_prefix(1);
        } else if (c == '"') {
            mode = isQuoted ? ParsingMode::OutQuote : ParsingMode::InQuote;
        } else if (!isQuoted && c == ',') {
            endCell();
        } else if (!isQuoted && (c == '\r' || c == '\n')) {
            endRow();
            // This also takes the line feed of a CR LF pair, which would otherwise end a second,
            // empty row.
            while (const std::size_t length = leadingSpace(src))
                src.remove_prefix(length);
        } else {
            cell += c;
        }
    }
    return rows;
}

bool rowBeginsWith(const std::vector<std::string>& row, std::string_view prefix) {
    return !row.empty() && row.front().starts_with(prefix);
}

void logMissingBlock(std::string_view name) {
    logDebug("CSVに{}が見つかりません", name);
}

} // namespace kelp::legacy
