#pragma once

#include <bit>
#include <cstdint>
#include <string>

// The pieces that tests spell AMF files with.
namespace kelp::amf_bytes {

inline std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

inline std::string real(double value) {
    std::string text;
    for (int shift = 56; shift >= 0; shift -= 8)
        text += static_cast<char>(std::bit_cast<std::uint64_t>(value) >> shift);
    return text;
}

// Names, of fewer than 64 bytes, in each version.
inline std::string name0(const std::string& name) {
    return bytes({0, static_cast<int>(name.size())}) + name;
}
inline std::string name3(const std::string& name) {
    return bytes({static_cast<int>(name.size()) * 2 + 1}) + name;
}

// Anonymous objects. `members` is names and values in turn.
inline std::string object0(const std::string& members) {
    return bytes({0x03}) + members + bytes({0, 0, 0x09});
}
inline std::string object3(const std::string& members) {
    return bytes({0x0A, 0x0B, 0x01}) + members + bytes({0x01});
}

} // namespace kelp::amf_bytes
