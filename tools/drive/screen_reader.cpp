/*
 * Answers what can be touched and what can be read by collecting the scene's visuals in draw
 * order, back to front, and testing sample points against whatever lies in front. An area can be
 * touched if it is topmost at one of its points; a text is shown unless solid pictures hide all of
 * its points. Each call collects anew, so answers fit the tree as it stands and the collected
 * pointers serve only within that call. Only the thumbnails are kept from one call to the next.
 */
#include "drive/screen_reader.h"

#include "engine/assets/sprite_data.h"
#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/text.h"

#include <algorithm>
#include <fmt/core.h>
#include <unordered_map>

namespace kelp::screen {
namespace {

// Where an area is tried along each axis, the middle first.
constexpr float probes[] = {0.5f, 0.3f, 0.7f, 0.4f, 0.6f, 0.2f, 0.8f, 0.1f, 0.9f, 0.02f, 0.98f};

// Empty if nothing is left inside the view and the clip; callers test for that before they choose
// points in it.
Rect partOnScreen(const PlacedVisual& placed) {
    const Rect area = placed.world.bounds(placed.visual->bounds()).intersection(screenView());
    return placed.clip ? area.intersection(*placed.clip) : area;
}

class HitAreas {
public:
    std::span<const PlacedVisual> all() const { return areas_; }

    // Tries up to 11 by 11 points, so an uncovered area is touched at its middle. If x runs from
    // 100 to 200, the tries go 150, 130, 170 and so on. The area must be an element of areas_ and
    // not a copy, since it is recognised by its address.
    Aim aimAt(const PlacedVisual& area) const {
        const Rect visible = partOnScreen(area);
        if (visible.isEmpty())
            return {.obstacle = "is off the screen"};
        for (const float y : probes) {
            for (const float x : probes) {
                if (const Vec2 point = visible.pointAt({x, y}); topmostAt(point) == &area)
                    return {point - screenView().center()};
            }
        }
        // Names only what lies over the middle; other areas may cover the rest.
        const PlacedVisual* cover = topmostAt(visible.center());
        return {.obstacle = cover ? "is covered by " + cover->visual->node().path() : "has nothing to touch"};
    }

    Aim aimAt(const Node& node) const {
        const bool hasOwnArea = node.findComponent<HitArea>();
        // Stays if no area belongs to the node. It must not be empty, or the loop would stop at
        // its first area and report success.
        Aim aim{.obstacle = "takes no touches"};
        for (const PlacedVisual& area : areas_) {
            const Node& owner = area.visual->node();
            // A node with its own area stands for that alone, even if a child could be touched.
            if (&owner == &node || (!hasOwnArea && owner.isInside(node)))
                aim = aimAt(area);
            if (aim.obstacle.empty())
                break;
        }
        return aim;
    }

private:
    // Searches from the end, because the areas run back to front and the last one hit is in front.
    const PlacedVisual* topmostAt(Vec2 world) const {
        const auto found = std::find_if(areas_.rbegin(), areas_.rend(), [&](auto& area) { return isHit(area, world); });
        return found == areas_.rend() ? nullptr : &*found;
    }

    // Must be declared before areas_, whose initializer calls it.
    DrawOrder order_;
    std::span<const PlacedVisual> areas_ = order_.collect(sceneTree().root(), Visual::Kind::HitArea);
};

// Coarse copies of the sprites that have lain over a text, made once in a game.
class Thumbnails {
public:
    // `at` runs from 0 to 1 across the sprite, from its lower-left corner.
    bool isSolid(const Sprite& sprite, Vec2 at) {
        Picture& picture = pictures_[sprite.data()->id];
        if (picture.isEmpty())
            picture = sprite.toPicture(0.25f);
        // The clamp keeps a fraction of 1 inside: with 40 pixels it would give 40, and becomes 39.
        const auto pixel = [](float fraction, int count) {
            return std::clamp(int(fraction * float(count)), 0, count - 1);
        };
        return picture.at(pixel(at.x, picture.width()), pixel(at.y, picture.height())).a == 255;
    }

private:
    std::unordered_map<std::uint64_t, Picture> pictures_;
};

// Masked, tiled and partly filled pictures are taken to hide nothing.
bool isOpaqueAt(const PlacedVisual& placed, Vec2 world) {
    if (placed.tint.a < 1 || placed.mask || !partOnScreen(placed).contains(world))
        return false;
    const auto* image = dynamic_cast<const Image*>(placed.visual);
    if (!image || image->alpha() < 1 || image->material == Material::Gauge || image->mode == Image::Mode::Tile)
        return false;
    const Rect area = image->bounds();
    // Tested in the image's own coordinates, so a turned image hides only what lies within its
    // real outline.
    const Vec2 local = placed.world.inverse().apply(world);
    if (!area.contains(local))
        return false;
    const Vec2 at{(local.x - area.left()) / area.width, (local.y - area.bottom()) / area.height};
    // An image without a sprite is solid all over. A flip mirrors the lookup: 0.75 across a sprite
    // flipped in x reads its thumbnail at 0.25.
    return !image->sprite() || engine().service<Thumbnails>().isSolid(
                                   image->sprite(), {image->flipX ? 1 - at.x : at.x, image->flipY ? 1 - at.y : at.y});
}

// Samples 3 rows of 11 points. Different pictures may hide different points, but a single point
// that none hides is enough to count as shown.
bool isCovered(const Rect& area, std::span<const PlacedVisual> inFront) {
    for (const float y : {0.5f, 0.1f, 0.9f})
        for (const float x : probes)
            if (std::ranges::none_of(inFront, [&](auto& placed) { return isOpaqueAt(placed, area.pointAt({x, y})); }))
                return false;
    return true;
}

void findNamed(const Node& parent, std::string_view name, std::vector<const Node*>& found) {
    for (const Node* node : parent.children()) {
        // The slashes make whole names match: "Button" does not find a node called FishingButton.
        // The first test is a cheap one that spares building most paths.
        if (name.ends_with(node->name()) && ("/" + node->path()).ends_with(fmt::format("/{}", name)))
            found.push_back(node);
        findNamed(*node, name, found);
    }
}

} // namespace

std::vector<Target> targets() {
    const HitAreas areas;
    std::vector<Target> found;
    for (const PlacedVisual& area : areas.all()) {
        if (const Aim aim = areas.aimAt(area); aim.obstacle.empty())
            found.push_back({area.visual->node().path(), aim.point});
    }
    std::ranges::reverse(found);
    return found;
}

Aim aimAt(std::string_view name) {
    std::vector<const Node*> nodes;
    findNamed(sceneTree().root(), name, nodes);
    // Holds unless a visible node gives a reason of its own; of several such reasons the last is
    // reported.
    std::string obstacle = fmt::format(fmt::runtime(nodes.empty() ? "there is no node {}" : "{} is hidden"), name);
    const HitAreas areas;
    for (const Node* node : nodes) {
        if (!node->isVisible())
            continue;
        const Aim aim = areas.aimAt(*node);
        if (aim.obstacle.empty())
            return aim;
        obstacle = node->path() + " " + aim.obstacle;
    }
    return {.obstacle = obstacle};
}

std::vector<std::string> texts() {
    std::vector<std::string> found;
    DrawOrder order;
    const auto graphics = order.collect(sceneTree().root(), Visual::Kind::Graphic);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(graphics[i].visual);
        if (!text || text->alpha() <= 0)
            continue;
        // Only the graphics after this one are in front of it and can cover it.
        if (const Rect area = partOnScreen(graphics[i]); !area.isEmpty() && !isCovered(area, graphics.subspan(i + 1)))
            found.push_back(text->plainText());
    }
    for (const Overlay::Item& item : engine().overlay().items())
        found.push_back(item.text);
    std::erase(found, "");
    return found;
}

} // namespace kelp::screen
