#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace kelp {

// The name as SQL reads it, whatever it holds.
inline std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

// A text that a file holds, such as a declared type that the damage changed, with each byte outside printable ASCII
// written as \xNN, so that a message box shows what the file holds.
inline std::string shownInMessage(std::string_view text) {
    std::string shown;
    for (const char c : text)
        shown += c >= ' ' && c <= '~' ? std::string(1, c) : fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
    return shown;
}

} // namespace kelp
