#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Scalars as text and back, the same in every locale. Saves and the list codecs share these rules.
namespace kelp {

// A float keeps 7 significant digits and a double 15: "0.3333333", "1E+20". Truth values are "True" and "False".
std::string valueToText(float value);
std::string valueToText(double value);
std::string valueToText(bool value);
std::string valueToText(std::int32_t value);
std::string valueToText(std::uint32_t value);
std::string valueToText(std::int64_t value);
inline std::string valueToText(const std::string& value) {
    return value;
}

// Reads any of the kinds above, or nothing if the text is no such value. Numbers may have blanks around them and a
// sign; reals may also have group separators. A string is taken as it stands.
template <class T>
std::optional<T> valueFromText(std::string_view text);

// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator);

} // namespace kelp
