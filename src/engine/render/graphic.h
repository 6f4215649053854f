#pragma once

#include "engine/scene/draw_order.h"

namespace kelp {

class Painter;

enum class Material {
    Normal,
    // Keeps only the brightness.
    Grey,
    // Keeps only the shape, filled with the graphic's colour.
    Silhouette,
    // Shows the picture from its left edge up to the fraction `fill`.
    Gauge,
};

// Something that is drawn at its node.
class Graphic : public Visual {
public:
    Graphic() : Visual(Kind::Graphic) {}

    // Multiplies the picture.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = clamp01(alpha); }

    Material material = Material::Normal;
    // For the gauge material, 0 to 1.
    float fill = 1.0f;
    // Whether a SpriteMask above it cuts it.
    bool isMasked = true;

    // In the node's own units. The painter has the node's place, this colour and this material already.
    virtual void draw(Painter& painter) const = 0;

private:
    Color color_;
};

} // namespace kelp
