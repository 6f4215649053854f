#pragma once

#include "baker/drawing.h"

#include <cairo.h>

#include <memory>
#include <optional>

namespace kelp::baker {

// A rectangle in a drawing's units, y down.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    Box united(const Box& other) const;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface makeSurface(int width, int height);

// Draws the box so that it fills the given number of pixels.
Surface rasterise(const Markup& markup, const Box& box, int width, int height);

// The smallest box of whole units around everything that shows; nothing if the drawing is empty.
std::optional<Box> visibleBounds(const Markup& markup);

} // namespace kelp::baker
