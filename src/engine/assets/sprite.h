#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace kelp {

class Picture;
struct SpriteData;

// A picture that can be drawn: a cheap shared reference, possibly empty. Its pixels are read when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}

    // From the open packs, by its UTF-8 name. A missing one is reported as a failure and comes back empty.
    static Sprite named(std::string_view name);
    // The same where it is no fault for the sprite to be missing.
    static Sprite find(std::string_view name);
    // `pivot` is the point of the picture that becomes its origin, (0, 0) being the lower-left corner.
    static Sprite fromPicture(Picture picture, float pixelsPerUnit = 1.0f, Vec2 pivot = {0.5f, 0.5f});

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    // In stage units, around its origin. All zero for an empty sprite.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    float width() const { return rect().width; }
    float height() const { return rect().height; }

    Picture toPicture(float pixelsPerUnit = 1.0f) const;

    const SpriteData* data() const { return data_.get(); }

private:
    std::shared_ptr<const SpriteData> data_;
};

} // namespace kelp
