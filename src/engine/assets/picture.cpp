/*
 * Holds pictures as plain RGBA pixels, with the bottom row first and colours not multiplied by
 * alpha, and converts them to and from bitmaps and PNGs. Bitmaps have the top row first and
 * multiplied colours, so the way between the two flips the rows and multiplies or divides.
 * Resizing works on sums weighted by alpha, and toPixel() turns such sums back into pixels;
 * dividing premultiplied pixels goes through the same function.
 */
#include "engine/assets/picture.h"

#include "engine/assets/bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kelp {
namespace {

constexpr int longestSide = 16384;

// Red, green and blue multiplied by alpha, so that the colour of a clear pixel does not leak into its neighbours.
using Sum = std::array<float, 4>;

// The old pixels, from `first` on, that make one new pixel along one axis.
struct Taps {
    // The weights belong to consecutive old pixels and add up to 1.
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> tentFilter(int from, int to) {
    const float step = float(from) / float(to), radius = std::max(step, 1.0f);
    std::vector<Taps> filter(to);
    for (int i = 0; i < to; ++i) {
        const float center = (float(i) + 0.5f) * step - 0.5f;
        Taps& taps = filter[i];
        taps.first = std::max(int(std::ceil(center - radius)), 0);
        float total = 0;
        for (int old = taps.first; old < from && float(old) < center + radius; ++old)
            total += taps.weights.emplace_back(1 - std::abs(float(old) - center) / radius);
        // At the edges part of the tent is cut off. Dividing by the total, 1.75 in that example,
        // keeps the border from turning darker or clearer.
        for (float& weight : taps.weights)
            weight /= total;
    }
    return filter;
}

// Adding a half before the fraction is cut off rounds to the nearest value.
std::uint8_t toByte(float value) {
    return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// Takes colours summed as colour times alpha, with the alpha sum last. An alpha that would round
// to zero gives a default pixel, which also avoids dividing by zero.
Pixel toPixel(const Sum& sum) {
    if (sum[3] < 0.5f)
        return {};
    return {toByte(sum[0] / sum[3]), toByte(sum[1] / sum[3]), toByte(sum[2] / sum[3]), toByte(sum[3])};
}

// Those that were read with their colours multiplied by alpha.
void dividePremultiplied(std::span<Pixel> pixels) {
    // The factor of 255 brings a premultiplied channel to the scale that toPixel() expects: red 64
    // at alpha 128 becomes 64 * 255 / 128 = 127.5, stored as 128.
    for (Pixel& pixel : pixels)
        if (pixel.a != 255)
            pixel = toPixel({pixel.r * 255.0f, pixel.g * 255.0f, pixel.b * 255.0f, float(pixel.a)});
}

} // namespace

static_assert(sizeof(Pixel) == 4, "pictures are read and written as bytes");

// Negative sizes count as zero and give an empty picture.
Picture::Picture(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    if (width > longestSide || height > longestSide)
        throw std::length_error("the picture is too large");
    pixels_.resize(std::size_t(width_) * height_);
}

Picture::Picture(const Bitmap& bitmap) : Picture(bitmap.width, bitmap.height) {
    for (int y = 0; y < height_; ++y)
        std::memcpy(&pixels_[std::size_t(y) * width_], bitmap.at(0, height_ - 1 - y), std::size_t(width_) * 4);
    dividePremultiplied(pixels_);
}

// `read` must fill width * height * 4 bytes, bottom row first, since the rows are not flipped
// here.
Picture Picture::fromPremultiplied(int width, int height, const std::function<void(std::uint8_t* bytes)>& read) {
    Picture picture(width, height);
    read(reinterpret_cast<std::uint8_t*>(picture.pixels_.data()));
    dividePremultiplied(picture.pixels_);
    return picture;
}

Bitmap Picture::toBitmap() const {
    Bitmap bitmap(width_, height_);
    for (int y = 0; y < height_; ++y)
        premultiplyRow(height_ - 1 - y, bitmap.at(0, y));
    return bitmap;
}

// Two rows at a time, so that a large picture is never copied at its full size.
Bitmap Picture::toHalvedBitmap() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    std::vector<std::uint8_t> upper(std::size_t(width_) * 4), lower(upper.size());
    // With a height of 5 the pairs are rows 4 and 3, 2 and 1, then 0 with itself: the last row
    // stands for two.
    for (int y = 0; y < half.height; ++y) {
        premultiplyRow(height_ - 1 - 2 * y, upper.data());
        premultiplyRow(std::max(height_ - 2 - 2 * y, 0), lower.data());
        halveRows(upper.data(), lower.data(), width_, half.at(0, y));
    }
    return half;
}

// Most pixels are opaque, so the row is copied whole and the others mended after.
void Picture::premultiplyRow(int y, std::uint8_t* out) const {
    const std::span<const Pixel> row = pixels().subspan(std::size_t(y) * width_, width_);
    std::memcpy(out, row.data(), row.size_bytes());
    for (std::size_t x = 0; x < row.size(); ++x) {
        if (const Pixel pixel = row[x]; pixel.a != 255) {
            // Adding 127 rounds to the nearest value in whole numbers: 200 at alpha 128 gives
            // (25600 + 127) / 255 = 100.
            const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
            const Pixel premultiplied{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
            std::memcpy(out + 4 * x, &premultiplied, sizeof premultiplied);
        }
    }
}

const Pixel& Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("the pixel lies outside the picture");
    return pixels_[std::size_t(y) * width_ + x];
}

Pixel& Picture::at(int x, int y) {
    // Casting const away is allowed because this object is not const itself; the bounds check
    // stays in one place.
    return const_cast<Pixel&>(static_cast<const Picture&>(*this).at(x, y));
}

// The rectangle may reach beyond the picture, and what lies outside keeps the default pixel. With
// x = -2 and a width of 5 on a picture 10 wide, three columns are copied, from 0 on, to columns 2
// to 4 of the result.
Picture Picture::cropped(int x, int y, int width, int height) const {
    Picture result(width, height);
    if (x <= -result.width_ || y <= -result.height_ || x >= width_ || y >= height_)
        return result;
    const int left = std::max(x, 0), columns = std::min(x + width, width_) - left;
    for (int row = std::max(y, 0); columns > 0 && row < std::min(y + height, height_); ++row)
        std::copy_n(&at(left, row), columns, &result.at(left - x, row - y));
    return result;
}

Picture Picture::resized(int width, int height) const {
    if (width == width_ && height == height_)
        return *this;
    Picture result(width, height);
    if (isEmpty() || result.isEmpty())
        return result;

    // The filter is applied down the columns first and then along the row. One row of sums is
    // enough for that, however tall the picture is. The column filter is the same for each new
    // row, so it is made once.
    const std::vector<Taps> columns = tentFilter(width_, width);
    Pixel* out = result.pixels_.data();
    std::vector<Sum> row(width_);
    for (const Taps& rows : tentFilter(height_, height)) {
        std::ranges::fill(row, Sum{});
        // The old rows of one tap list follow each other in memory, so `in` simply runs on from
        // one weight to the next.
        const Pixel* in = &at(0, rows.first);
        for (const float weight : rows.weights) {
            for (Sum& sum : row) {
                const float alpha = weight * in->a;
                sum = {sum[0] + alpha * in->r, sum[1] + alpha * in->g, sum[2] + alpha * in->b, sum[3] + alpha};
                ++in;
            }
        }
        for (const Taps& taps : columns) {
            Sum sum{};
            for (std::size_t i = 0; i < taps.weights.size(); ++i)
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += taps.weights[i] * row[taps.first + i][channel];
            *out++ = toPixel(sum);
        }
    }
    return result;
}

// A negative stride tells libpng that the bottom row comes first.
std::vector<std::uint8_t> Picture::toPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width_),
                    .height = png_uint_32(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the compressed size. Writing sets `size` to the bytes used, and the
    // buffer is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    if (isEmpty() || !png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), -4 * width_, nullptr))
        throw std::runtime_error("the picture cannot be written as a PNG");
    bytes.resize(size);
    return bytes;
}

std::optional<Picture> Picture::fromPng(std::span<const std::uint8_t> bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    // Checked before the Picture is made, whose constructor would throw instead of giving nullopt.
    // Reading stops here, so the image must be freed by hand; png_image_finish_read() does that
    // itself, even when it fails.
    if (image.width > longestSide || image.height > longestSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds to four 8-bit channels, which is the layout
    // of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.pixels_.data(), -4 * picture.width_, nullptr))
        return std::nullopt;
    return picture;
}

} // namespace kelp
