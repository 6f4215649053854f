#pragma once

#include <string>

namespace kelp {

// The name as SQL reads it, whatever it holds.
inline std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + '"';
}

} // namespace kelp
