/*
 * Reads the CSV and TEXT folders into memory once, in the constructor, and cuts each text into
 * rows of string fields. loadCSVData later cuts a kept CSV text anew with the caller's delimiter,
 * without going back to the disk. Fields stay text until a row's integer or real converts them,
 * and a bad one ends in a FatalError that names table, row and column.
 */
#include "data/text_loader.h"

#include "engine/core/error.h"
#include "engine/core/file_bytes.h"
#include "engine/core/log.h"
#include "frame/value_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kelp {
namespace {

// Takes the next line off the front of `text`. It ends in LF, CR or CR LF, or with the text.
std::string_view takeLine(std::string_view& text) {
    // Without a line break the search gives npos, and substr then takes all that is left.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    if (text.starts_with('\r'))
        text.remove_prefix(1);
    // At most one CR and one LF go, so "\r\n" is a single break, while "\n\n" leaves a blank line
    // to be taken next.
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

TableRows cutIntoRows(const std::string& name, std::string_view text, std::string_view delim) {
    TableRows rows;
    while (!text.empty()) {
        const std::vector<std::string_view> fields = splitText(takeLine(text), delim);
        // Blank lines become rows as well, which keeps the number equal to the line of the file. A
        // line break at the very end adds no row, because the text is then empty.
        rows.push_back({name, static_cast<int>(rows.size()) + 1, {fields.begin(), fields.end()}});
    }
    return rows;
}

// Its .tsv files by name. A folder that cannot be listed is reported by the first table that is asked for.
std::map<std::string, std::string> readFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> texts;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() != ".tsv")
            continue;
        // A file that cannot be read is left out of the map, so loadCSVData reports it just like a
        // missing one.
        if (auto text = fileBytes(entry.path()))
            texts[entry.path().stem().string()] = std::move(*text);
    }
    return texts;
}

} // namespace

TableRow::TableRow(std::string table, int number, std::vector<std::string> fields)
    : table_(std::move(table)), number_(number), fields_(std::move(fields)) {}

const std::string& TableRow::text(int column) const {
    // A row of three fields has columns 0 to 2, so column 3 fails here.
    if (column >= std::ssize(fields_))
        fail(column, "the column is missing");
    return fields_[column];
}

std::string TableRow::paragraph(int column) const {
    std::string result = text(column);
    std::ranges::replace(result, '@', '\n');
    return result;
}

int TableRow::integer(int column) const {
    const auto value = valueFromText<int>(text(column));
    if (!value)
        fail(column, fmt::format("{} is not a whole number", quoted(column)));
    return *value;
}

double TableRow::real(int column) const {
    const auto value = valueFromText<double>(text(column));
    // A decimal comma would be read as a group separator.
    if (!value || !std::isfinite(*value) || text(column).find(',') != std::string::npos)
        fail(column, fmt::format("{} is not a number", quoted(column)));
    return *value;
}

std::string TableRow::quoted(int column) const {
    return fmt::format("{:?}", text(column));
}

void TableRow::fail(int column, std::string_view problem) const {
    fail(table_, number_, column, problem);
}

void TableRow::fail(std::string_view table, int row, int column, std::string_view problem) {
    // Only the column is shifted: index 0 is shown as column 1, while the row already counts from
    // 1.
    throw FatalError(fmt::format("CSV/{}.tsv, row {}, column {}: {}.", table, row, column + 1, problem));
}

TextLoader::TextLoader(const std::filesystem::path& assets) : csvSource(readFolder(assets / "CSV")) {
    for (const auto& [name, text] : csvSource) {
        csvDic[name] = cutIntoRows(name, text, ",");
        logDebug("/CVS/{}をロード", name);
    }
    for (const auto& [name, text] : readFolder(assets / "TEXT")) {
        textDic[name] = cutIntoRows(name, text, "\t");
        logDebug("/TEXT/{}をロード", name);
    }
}

TableRows TextLoader::loadCSVData(const std::string& fileName, std::string_view delim, int minRows) const {
    const auto source = csvSource.find(fileName);
    if (source == csvSource.end())
        throw FatalError(fmt::format("CSV/{}.tsv is missing or cannot be read.", fileName));

    TableRows rows = cutIntoRows(fileName, source->second, delim);
    // With three rows and a minimum of five, the message names row 4, the first one that is
    // missing.
    if (std::ssize(rows) < minRows)
        throw FatalError(fmt::format("CSV/{}.tsv, row {}: the row is missing; the table needs {} rows.", fileName,
                                     rows.size() + 1, minRows));
    return rows;
}

} // namespace kelp
