#pragma once

#include "engine/core/log.h"

#include <array>
#include <ranges>

// Small helpers for lists, texts, the debug log and version numbers.
namespace kelp {

namespace ListExtensions {

// Cuts the list or fills it up with `c`. A negative size is logged and changes nothing.
template <class T>
void Resize(std::vector<T>& list, int sz, const T& c) {
    if (sz < 0)
        return logError("A list cannot have {} entries", sz);
    list.resize(static_cast<std::size_t>(sz), c);
}

} // namespace ListExtensions

namespace StringExtensions {

// At every occurrence of the whole separator, keeping empty pieces.
std::vector<std::string> Split(std::string_view self, std::string_view separator);

} // namespace StringExtensions

// One debug line for any number of values and lists of values: "a , 5 , { 1 , 2 }".
struct LogWrapper {
    template <class... Values>
    static void Trace(const Values&... values) {
        if (wantsDebugLines())
            logDebug("{}", join({textOf(values)...}));
    }
    template <class... Values>
    static void Log(const Values&... values) {
        Trace(values...);
    }

private:
    static std::string join(const std::vector<std::string>& texts);

    template <class T>
    static std::string textOf(const T& value) {
        if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
            std::vector<std::string> items;
            for (const auto& item : value)
                items.push_back(textOf(item));
            return "{ " + join(items) + " }";
        } else {
            return fmt::format("{}", value);
        }
    }
};

struct OSInfo {
    // The version is not known on this platform.
    static constexpr const char* OSVer = "-1";

    // Major, minor and patch. A part that is missing or no number is 0.
    static std::array<int, 3> StrToSemVerArr(std::string_view str);
    // 1 if the first is the later one, -1 if the second, else 0.
    static int CompOSVer(std::string_view ver1, std::string_view ver2);
    static int CompCurrentOSVer(std::string_view targetVer) { return CompOSVer(OSVer, targetVer); }
};

} // namespace kelp
