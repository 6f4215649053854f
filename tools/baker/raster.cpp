/*
 * Draws markup with librsvg onto cairo surfaces and finds the box that really shows. Both jobs go
 * through parse, which wraps the markup in a root element that maps a box onto a number of pixels.
 * visibleBounds works in two passes: roughBounds asks librsvg for a generous box, then that box is
 * drawn at one pixel to the unit and its pixels are searched. Errors from librsvg leave as
 * exceptions by way of throwIfSet.
 */
#include "baker/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace kelp::baker {
namespace {

constexpr int longestSide = 8192;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void throwIfSet(GError* error) {
    if (!error)
        return;
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// With preserveAspectRatio off, the box fills the pixels even if the proportions differ: 10 x 10
// units on 20 x 40 pixels are stretched to twice the width and four times the height.
Svg parse(const Markup& markup, const Box& box, int width, int height) {
    const std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                         R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                                         width, height, box.x, box.y, box.width, box.height, markup);
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    throwIfSet(error);
    return svg;
}

// Holds all that is drawn, but may be loose: it knows nothing of clips.
Box roughBounds(const Markup& markup) {
    // A viewport of one pixel over a box of one unit keeps the scale at 1, so the ink comes back
    // in the drawing's own units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(markup, {0, 0, 1, 1}, 1, 1).get(), nullptr, &viewport, &ink, &logical,
                                       &error);
    throwIfSet(error);
    // A filter can paint outside the shape it is applied to, so its margin grows with the ink: 100
    // x 40 units get 2 + 8 + 25 = 35 on each side.
    const bool mayBlur = markup.find("<filter") != Markup::npos;
    const double margin = 2 + (mayBlur ? 8 + std::max(ink.width, ink.height) / 4 : 0);
    // The extra unit makes up for what floor takes from the left. Ink from 0.5 to 10.5 with a
    // margin of 2 starts at -2 and must reach 12.5; a width of 14 would end at 12, 15 ends at 13.
    return {float(std::floor(ink.x - margin)), float(std::floor(ink.y - margin)),
            float(std::ceil(ink.width + 2 * margin) + 1), float(std::ceil(ink.height + 2 * margin) + 1)};
}

} // namespace

Box Box::united(const Box& other) const {
    const float left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Surface makeSurface(int width, int height) {
    if (width < 1 || height < 1 || width > longestSide || height > longestSide)
        throw std::runtime_error(fmt::format("cannot make a picture of {} x {} pixels", width, height));
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface rasterise(const Markup& markup, const Box& box, int width, int height) {
    Surface surface = makeSurface(width, height);
    const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(markup, box, width, height).get(), canvas.get(), &viewport, &error);
    throwIfSet(error);
    // Cairo may hold back drawing, so it must be flushed before visibleBounds reads the pixels
    // directly.
    cairo_surface_flush(surface.get());
    return surface;
}

std::optional<Box> visibleBounds(const Markup& markup) {
    const Box rough = roughBounds(markup);
    // A side that is too long becomes 8193, which fits an int and which makeSurface refuses. A cap
    // of 8192 would squeeze the drawing into the picture and give a wrong box.
    const int width = int(std::min(rough.width, longestSide + 1.0f));
    const int height = int(std::min(rough.height, longestSide + 1.0f));
    const Surface probe = rasterise(markup, rough, width, height);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(probe.get()));
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Colours are premultiplied by alpha in this format, so a fully transparent pixel is 0
            // as a whole, and the faintest visible one is not.
            if (pixels[y * width + x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return std::nullopt;
    // right and bottom are the last pixels hit, hence the + 1. With rough.x at -3, hits from
    // column 3 to 12 give x = 0 and a width of 10.
    return Box{rough.x + float(left), rough.y + float(top), float(right - left + 1), float(bottom - top + 1)};
}

} // namespace kelp::baker
