#pragma once

#include <optional>
#include <string>

namespace kelp {

// The origin under which the web view finds the files of assets/web/.
inline constexpr const char* packagedOrigin = "kelpwick://pages";

// Whether it is a well-formed http or https address.
bool isWebAddress(const std::string& address);

// The name, within assets/web/, of the file that an address under `packagedOrigin` stands for.
std::optional<std::string> packagedFileOf(const std::string& address);

// The whole address that `reference` means on the page at `base`; empty if it makes no sense.
std::string resolveAddress(const std::string& base, const std::string& reference);

} // namespace kelp
