#pragma once

#include <string>
#include <string_view>

namespace kelp {

int countCharacters(std::string_view utf8);
// Never cuts a character in two.
std::string_view firstCharacters(std::string_view utf8, int count);
// The text with control characters, backslashes and bytes that are not UTF-8 written as escapes ("\t", "\x1B",
// "\u0085"), so that a message can quote whatever a file holds without printing raw bytes.
std::string printable(std::string_view text);

} // namespace kelp
