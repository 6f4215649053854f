#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace kelp {

struct Bitmap;

// Not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory. Like the stage, it has y upward: pixel (0, 0) is the lower-left one.
class Picture {
public:
    Picture() = default;
    // Transparent.
    Picture(int width, int height);
    // From and to the form that the renderer uses.
    explicit Picture(const Bitmap& bitmap);
    Bitmap toBitmap() const;
    // The same as toBitmap().halved().
    Bitmap toHalvedBitmap() const;
    // `read` fills the bytes of the pixels row by row from the bottom, with their colours multiplied by alpha, as GL
    // reads a framebuffer.
    static Picture fromPremultiplied(int width, int height, const std::function<void(std::uint8_t* bytes)>& read);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }

    // Checked.
    Pixel& at(int x, int y);
    const Pixel& at(int x, int y) const;
    // Row by row, from the bottom.
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    // What lies outside this picture comes out transparent.
    Picture cropped(int x, int y, int width, int height) const;
    // Smoothly, up or down.
    Picture resized(int width, int height) const;

    std::vector<std::uint8_t> toPng() const;
    static std::optional<Picture> fromPng(std::span<const std::uint8_t> bytes);

private:
    // Row y, from the bottom, into the form of a bitmap's row.
    void premultiplyRow(int y, std::uint8_t* out) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace kelp
