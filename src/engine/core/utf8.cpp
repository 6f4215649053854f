/*
 * Counts and cuts UTF-8 text by looking for the bytes that begin a character.
 */
#include "engine/core/utf8.h"

#include <algorithm>

namespace kelp {

namespace {
bool beginsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
} // namespace

int countCharacters(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, beginsCharacter));
}

std::string_view firstCharacters(std::string_view utf8, int count) {
    // The cut falls before the first character beyond `count`; a two-byte character followed by
    // "a" is cut at byte 2 for a count of 1.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (beginsCharacter(utf8[i]) && count-- <= 0)
            return utf8.substr(0, i);
    return utf8;
}

} // namespace kelp
