/*
 * Splits texts, joins the values of a log line, and compares version numbers as arrays of three
 * integers.
 */
#include "frame/extensions.h"

#include "frame/value_text.h"

#include <fmt/format.h>

namespace kelp {

std::vector<std::string> StringExtensions::Split(std::string_view self, std::string_view separator) {
    const auto pieces = splitText(self, separator);
    return {pieces.begin(), pieces.end()};
}

std::string LogWrapper::join(const std::vector<std::string>& texts) {
    return fmt::to_string(fmt::join(texts, " , "));
}

std::array<int, 3> OSInfo::StrToSemVerArr(std::string_view str) {
    std::array<int, 3> version{};
    const auto parts = splitText(str, ".");
    for (std::size_t i = 0; i < version.size() && i < parts.size(); ++i)
        version[i] = valueFromText<std::int32_t>(parts[i]).value_or(0);
    return version;
}

int OSInfo::CompOSVer(std::string_view ver1, std::string_view ver2) {
    // Arrays compare from the first element on: "1.10" is {1, 10, 0} and beats "1.9.5", since 10 >
    // 9.
    const auto order = StrToSemVerArr(ver1) <=> StrToSemVerArr(ver2);
    return (order > 0) - (order < 0);
}

} // namespace kelp
