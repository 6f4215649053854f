#pragma once

#include <cstdint>
#include <vector>

namespace kelp {

// Pixels as the renderer wants them: red, green, blue and alpha bytes, the colours multiplied by alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), bytes(std::size_t(width) * height * 4) {}

    // From the rows of a Cairo ARGB32 surface, which are never padded.
    static Bitmap fromCairo(const unsigned char* data, int width, int height);

    std::uint8_t* at(int x, int y) { return &bytes[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[(std::size_t(y) * width + x) * 4]; }

    // Half the size, rounded up.
    Bitmap halved() const;
};

// Averages two rows of `width` pixels into one of half as many, rounded up. The last row or column may stand for two.
void halveRows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* out);

} // namespace kelp
