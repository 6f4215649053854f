#include "engine/core/utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelp {

namespace {
bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
// The length of the well-formed UTF-8 sequence at the front of `text`, and its code point; a length of 0 when the
// first byte begins none (a stray continuation byte, an overlong form, a surrogate or a cut sequence).
std::pair<std::size_t, char32_t> takeCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    // The sequences of two, three and four bytes: the bits that the first byte carries, and the least code point
    // that needs so many bytes.
    constexpr struct {
        unsigned char mask;
        char32_t lowest;
    } kinds[]{{0x1F, 0x80}, {0x0F, 0x800}, {0x07, 0x10000}};
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length)
        return {0, 0};
    char32_t point = lead & kinds[length - 2].mask;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        point = point << 6 | (byte(i) & 0x3F);
    }
    if (point < kinds[length - 2].lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {0, 0};
    return {length, point};
}

} // namespace

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto [length, point] = takeCharacter(text);
        if (length == 0)
            result += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
        else if (point == '\t')
            result += "\\t";
        else if (point == '\n')
            result += "\\n";
        else if (point == '\r')
            result += "\\r";
        else if (point == '\\')
            result += "\\\\";
        else if (point < 0x20 || point == 0x7F)
            result += fmt::format("\\x{:02X}", static_cast<unsigned>(point));
        else if (point >= 0x80 && point <= 0x9F)
            result += fmt::format("\\u{:04X}", static_cast<unsigned>(point));
        else
            result += text.substr(0, length);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

int countCharacters(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, beginsCharacter));
}

std::string_view firstCharacters(std::string_view utf8, int count) {
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (beginsCharacter(utf8[i]) && count-- <= 0)
            return utf8.substr(0, i);
    return utf8;
}

} // namespace kelp
