#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace kelp {

// Draws a sprite.
class Image : public Graphic {
public:
    enum class Mode {
        // At the sprite's own size, its origin on the node. Nothing without a sprite.
        Native,
        // Over the node's rectangle, keeping the sprite's slice borders. Without a sprite, the plain colour.
        Stretch,
        // Repeated over the node's rectangle from its lower-left corner.
        Tile,
    };

    explicit Image(Sprite sprite = {}, Mode drawMode = Mode::Native) : mode(drawMode), sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    void setSprite(std::string_view name) { sprite_ = Sprite::named(name); }

    Mode mode;
    // Mirror the picture about the node without touching the node's scale.
    bool flipX = false;
    bool flipY = false;

    Rect bounds() const override;
    void draw(Painter& painter) const override;

private:
    Sprite sprite_;
};

} // namespace kelp
