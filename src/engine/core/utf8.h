#pragma once

#include <string>
#include <string_view>

namespace kelp {

int countCharacters(std::string_view utf8);
// Never cuts a character in two.
std::string_view firstCharacters(std::string_view utf8, int count);

} // namespace kelp
