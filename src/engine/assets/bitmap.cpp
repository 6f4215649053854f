#include "engine/assets/bitmap.h"

#include <algorithm>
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
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = at(0, 2 * y);
        const std::uint8_t* lower = at(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* out = half.at(0, y);
        for (int x = 0, count = half.width; x < count; ++x) {
            const int left = 8 * x, right = 4 * std::min(2 * x + 1, width - 1);
            for (int c = 0; c < 4; ++c)
                *out++ =
                    std::uint8_t((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
    return half;
}

} // namespace kelp
