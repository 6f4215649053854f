#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/color.h"

namespace kelp {

struct TextLayout;

struct TextBlock {
    const TextLayout& layout;
    Vec2 topLeft;
    // How many characters show.
    int characters = 0;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
    // Text whose size on the screen is changing is scaled from a nearby size, rather than drawn anew on every frame.
    bool isZooming = false;
};

// What a Graphic draws with, in its node's units. The renderer implements it.
class Painter {
public:
    virtual ~Painter() = default;

    // Stretches the sprite over `area`, keeping its slice borders, and then maps it by `local`. An empty sprite is
    // plain white.
    virtual void drawSprite(const Sprite& sprite, const Rect& area, const Transform& local = {}, Color color = {}) = 0;
    // Repeats the sprite over `area` from its lower-left corner.
    virtual void drawTiled(const Sprite& sprite, const Rect& area, const Transform& local) = 0;
    virtual void drawText(const TextBlock& text) = 0;
    // How many screen pixels one unit covers here.
    virtual float pixelsPerUnit() const = 0;
};

} // namespace kelp
