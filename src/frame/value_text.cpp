/*
 * Converts scalars to text and back without consulting the locale. Writing goes through
 * realToText() for reals and std::to_string() for integers; reading picks a parser by type at
 * compile time and gives an empty optional, not an exception, when the text does not fit. Nothing
 * is shared between calls.
 */
#include "frame/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace kelp {
namespace {

std::string realToText(double value, int digits) {
    // fmt would print NAN and INF here, so these are spelt out. std::from_chars ignores case and
    // takes both spellings, so they read back.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // The digit count hides the widening of a float: 0.1f is 0.10000000149 as a double, but 7
    // digits give "0.1".
    return fmt::format("{:.{}G}", value, digits);
}

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Commas count as group separators between the first digit and the point or exponent.
std::string withoutGroupSeparators(std::string_view text) {
    // A position that is not found is npos, so without a digit no comma is dropped, and without a
    // fraction each comma after the first digit is. "1,234.5" becomes "1234.5"; ",5" and "1.2,3"
    // keep their commas and then fail to parse.
    const auto firstDigit = text.find_first_of("0123456789");
    const auto fraction = text.find_first_of(".eE");
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ',' || i < firstDigit || i > fraction)
            result += text[i];
    return result;
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    // std::from_chars takes no leading plus. "+-5" keeps its plus so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    // An overflow sets `ec`, and leftover text stops `ptr` short of the end: as an int32, both
    // "3000000000" and "12x" give nothing.
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<bool> parseTruth(std::string_view text) {
    const auto is = [text](std::string_view word) {
        return std::ranges::equal(text, word, [](char c, char lower) { return (c | 0x20) == lower; });
    };
    if (is("true"))
        return true;
    if (is("false"))
        return false;
    return std::nullopt;
}

} // namespace

std::string valueToText(float value) {
    return realToText(value, 7);
}

std::string valueToText(double value) {
    return realToText(value, 15);
}

std::string valueToText(bool value) {
    return value ? "True" : "False";
}

std::string valueToText(std::int32_t value) {
    return std::to_string(value);
}

std::string valueToText(std::uint32_t value) {
    return std::to_string(value);
}

std::string valueToText(std::int64_t value) {
    return std::to_string(value);
}

template <class T>
std::optional<T> valueFromText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<T, bool>)
        return parseTruth(withoutBlanks(text));
    else if constexpr (std::is_floating_point_v<T>)
        return parseNumber<T>(withoutGroupSeparators(withoutBlanks(text)));
    else
        return parseNumber<T>(withoutBlanks(text));
}

// The template's body is not in the header, so other files can link only to the types listed here.
template std::optional<std::string> valueFromText(std::string_view);
template std::optional<float> valueFromText(std::string_view);
template std::optional<double> valueFromText(std::string_view);
template std::optional<bool> valueFromText(std::string_view);
template std::optional<std::int32_t> valueFromText(std::string_view);
template std::optional<std::uint32_t> valueFromText(std::string_view);
template std::optional<std::int64_t> valueFromText(std::string_view);

std::vector<std::string_view> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 forever without shortening the text, so it skips the
    // loop and the text stays whole.
    while (!separator.empty()) {
        const auto at = text.find(separator);
        if (at == text.npos)
            break;
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

} // namespace kelp
