#pragma once

#include "engine/assets/sprite.h"
#include "engine/input/hit_area.h"
#include "engine/render/graphic.h"

namespace kelp {

// Cuts pictures and hit areas, at and below its node, to the node's upright rectangle. Clips nest, and cost nothing.
class Clip : public Component {};

// Cuts the graphics below its node, those with `isMasked`, to the shape of a sprite stretched over the node's
// rectangle, or at its own size if the node has none. Without a sprite it cuts to the rectangle, which is much cheaper.
// Only the nearest mask applies, and touches ignore it.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Sprite maskShape = {}) : shape(std::move(maskShape)) {}

    Sprite shape;
};

// A cover over its node's rectangle, in its colour, with a rectangular hole. It brings a hit area of the same shape, so
// touches pass only through the hole.
class CutOutMask : public Graphic {
public:
    // The hole is this node's rectangle. There is none while it is hidden.
    Handle<Node> hole;

    void draw(Painter& painter) const override;

    // In the cover's units.
    Rect holeRect() const;

protected:
    void onWake() override;
};

} // namespace kelp
