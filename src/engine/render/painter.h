#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/color.h"

namespace kelp {

// What a Graphic draws with, in its node's units. The renderer implements it.
class Painter {
public:
    virtual ~Painter() = default;

    // Stretches the sprite over `area`, keeping its slice borders, and then maps it by `local`. An empty sprite is
    // plain white.
    virtual void drawSprite(const Sprite& sprite, const Rect& area, const Transform& local = {}, Color color = {}) = 0;
    // How many screen pixels one unit covers here.
    virtual float pixelsPerUnit() const = 0;
};

} // namespace kelp
