/*
 * Builds sprites from the open packs or from a picture around one shared SpriteData, whose absence
 * makes a sprite empty.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite_data.h"
#include "engine/core/log.h"

#include <algorithm>

namespace kelp {

Sprite Sprite::named(std::string_view name) {
    Sprite sprite = find(name);
    if (!sprite)
        reportFailure(fmt::format("no open pack has the sprite \"{}\"", name));
    return sprite;
}

Sprite Sprite::find(std::string_view name) {
    return Sprite(assets().findSprite(name));
}

Sprite Sprite::fromPicture(Picture picture, float pixelsPerUnit, Vec2 pivot) {
    // The negated test refuses NaN as well as zero and below.
    if (picture.isEmpty() || !(pixelsPerUnit > 0))
        return {};
    auto data = std::make_shared<SpriteData>(std::move(picture), pixelsPerUnit);
    // The rect starts out centred on (0, 0). At 100 by 50 units with pivot (0, 0), pointAt gives
    // (-50, -25), so the centre moves to (50, 25).
    data->rect = Rect::centered(-data->rect.pointAt(pivot), data->rect.size());
    return Sprite(std::move(data));
}

const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

Rect Sprite::rect() const {
    return data_ ? data_->rect : Rect{};
}

Picture Sprite::toPicture(float pixelsPerUnit) const {
    if (!data_ || !(pixelsPerUnit > 0))
        return {};
    const auto toPixels = [&](float units) { return int(std::clamp(std::round(units * pixelsPerUnit), 1.0f, 1e6f)); };
    // An atlas sprite keeps no picture, so the level nearest the wanted density is read.
    const Picture source =
        data_->picture.isEmpty() ? Picture(data_->pixels(data_->levelFor(pixelsPerUnit))) : data_->picture;
    return source.resized(toPixels(width()), toPixels(height()));
}

} // namespace kelp
