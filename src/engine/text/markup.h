#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

// A text with its <color=#RRGGBB> and <size=N> tags taken out. Tags nest, and one left open lasts to the end. Anything
// else between angle brackets is ordinary text, and bytes that are not UTF-8 become replacement characters.
struct StyledText {
    struct Character {
        int offset = 0;                     // of its first byte in `plain`
        std::optional<std::uint32_t> color; // 0xRRGGBBAA
        std::optional<float> size;
    };

    explicit StyledText(std::string_view markup);

    std::string plain;
    std::vector<Character> characters;
};

} // namespace kelp
