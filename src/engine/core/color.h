/*
 * A colour as four floats, with constexpr ways to build and combine it; nothing here clamps, so
 * results can leave the range.
 */
#pragma once

#include <cstdint>

namespace kelp {

// Channels run from 0 to 1 and are not premultiplied. The default is opaque white, which tints nothing.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    // 0xFF8000 gives 255, 128 and 0, so about (1, 0.5, 0) and opaque. Bits above the lowest 24 are
    // ignored.
    static constexpr Color hex(int rgb) { return bytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
    static constexpr Color grey(float level) { return {level, level, level, 1.0f}; }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return grey(0.0f); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Replaces the alpha and does not scale it.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so two halves give a quarter.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace kelp
