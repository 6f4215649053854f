#include "data/text_loader.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "frame/value_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace kelp {
namespace {

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes the next line off the front of `text`. It ends in LF, CR or CR LF, or with the text.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    if (text.starts_with('\r'))
        text.remove_prefix(1);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

} // namespace

TableRow::TableRow(std::string table, int number, std::vector<std::string> fields)
    : table_(std::move(table)), number_(number), fields_(std::move(fields)) {}

const std::string& TableRow::text(int column) const {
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
    const auto value = parseNumber<int>(text(column));
    if (!value)
        fail(column, fmt::format("\"{}\" is not a whole number", text(column)));
    return *value;
}

double TableRow::real(int column) const {
    const auto value = parseNumber<double>(text(column));
    if (!value || !std::isfinite(*value))
        fail(column, fmt::format("\"{}\" is not a number", text(column)));
    return *value;
}

void TableRow::fail(int column, std::string_view problem) const {
    throw FatalError(fmt::format("CSV/{}.tsv, row {}, column {}: {}.", table_, number_, column + 1, problem));
}

TextLoader::TextLoader(const std::filesystem::path& assets) {
    // A folder that cannot be listed is reported by the first table that is asked for.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "CSV", ignored)) {
        std::ifstream file(entry.path(), std::ios::binary);
        if (entry.path().extension() != ".tsv" || !file)
            continue;
        std::ostringstream text;
        text << file.rdbuf();
        const std::string name = entry.path().stem().string();
        csvSource[name] = std::move(text).str();
        logDebug("/CVS/{}をロード", name);
    }
}

TableRows TextLoader::loadCSVData(const std::string& fileName, std::string_view delim, int minRows) const {
    const auto source = csvSource.find(fileName);
    if (source == csvSource.end())
        throw FatalError(fmt::format("CSV/{}.tsv is missing or cannot be read.", fileName));

    TableRows rows;
    for (std::string_view text = source->second; !text.empty();) {
        const std::vector<std::string_view> fields = splitText(takeLine(text), delim);
        rows.push_back({fileName, static_cast<int>(rows.size()) + 1, {fields.begin(), fields.end()}});
    }
    if (std::ssize(rows) < minRows)
        throw FatalError(fmt::format("CSV/{}.tsv, row {}: the row is missing; the table needs {} rows.", fileName,
                                     rows.size() + 1, minRows));
    return rows;
}

} // namespace kelp
