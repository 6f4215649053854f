#include "engine/assets/bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kelp {

Bitmap Bitmap::fromCairo(const unsigned char* data, int width, int height) {
    Bitmap bitmap(width, height);
    std::uint8_t* out = bitmap.bytes.data();
    for (std::size_t i = 0, size = bitmap.bytes.size(); i < size; i += 4) {
        std::uint32_t argb;
        std::memcpy(&argb, data + i, 4);
        out[i] = std::uint8_t(argb >> 16);
        out[i + 1] = std::uint8_t(argb >> 8);
        out[i + 2] = std::uint8_t(argb);
        out[i + 3] = std::uint8_t(argb >> 24);
    }
    return bitmap;
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        halveRows(at(0, 2 * y), at(0, std::min(2 * y + 1, height - 1)), width, half.at(0, y));
    return half;
}

// Two pixels of a row are read as one number, and their channels summed in 16-bit lanes: red and blue in one, green
// and alpha in the other. That takes half the time of a byte at a time.
void halveRows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* out) {
    static_assert(std::endian::native == std::endian::little, "the channels lie in the lanes from the lowest");
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FF;
    const auto average = [](std::uint64_t pair) { return ((pair + (pair >> 32)) + 0x00020002) >> 2 & 0x00FF00FF; };
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x) {
        std::uint64_t up = 0, down = 0;
        std::memcpy(&up, upper + 8 * x, 8);
        std::memcpy(&down, lower + 8 * x, 8);
        const std::uint64_t even = (up & evenBytes) + (down & evenBytes);
        const std::uint64_t odd = (up >> 8 & evenBytes) + (down >> 8 & evenBytes);
        const auto pixel = std::uint32_t(average(even) | average(odd) << 8);
        std::memcpy(out + 4 * x, &pixel, 4);
    }
    if (width % 2 == 1)
        for (int c = 0, left = 8 * pairs; c < 4; ++c)
            out[4 * pairs + c] = std::uint8_t((2 * upper[left + c] + 2 * lower[left + c] + 2) / 4);
}

} // namespace kelp
