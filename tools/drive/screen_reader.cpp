#include "drive/screen_reader.h"

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace kelp::screen {
namespace {

// Where an area is tried along each axis, the middle first.
constexpr float probes[] = {0.5f, 0.3f, 0.7f, 0.4f, 0.6f, 0.2f, 0.8f, 0.1f, 0.9f, 0.02f, 0.98f};

Rect partOnScreen(const PlacedVisual& placed) {
    const Rect area = placed.world.bounds(placed.visual->bounds()).intersection(screenView());
    return placed.clip ? area.intersection(*placed.clip) : area;
}

class HitAreas {
public:
    std::span<const PlacedVisual> all() const { return areas_; }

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
        const PlacedVisual* cover = topmostAt(visible.center());
        return {.obstacle = cover ? "is covered by " + cover->visual->node().path() : "has nothing to touch"};
    }

    Aim aimAt(const Node& node) const {
        const bool hasOwnArea = node.findComponent<HitArea>();
        Aim aim{.obstacle = "takes no touches"};
        for (const PlacedVisual& area : areas_) {
            const Node& owner = area.visual->node();
            if (&owner == &node || (!hasOwnArea && owner.isInside(node)))
                aim = aimAt(area);
            if (aim.obstacle.empty())
                break;
        }
        return aim;
    }

private:
    const PlacedVisual* topmostAt(Vec2 world) const {
        const auto found = std::find_if(areas_.rbegin(), areas_.rend(), [&](auto& area) { return isHit(area, world); });
        return found == areas_.rend() ? nullptr : &*found;
    }

    DrawOrder order_;
    std::span<const PlacedVisual> areas_ = order_.collect(sceneTree().root(), Visual::Kind::HitArea);
};

void findNamed(const Node& parent, std::string_view name, std::vector<const Node*>& found) {
    for (const Node* node : parent.children()) {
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
    for (const PlacedVisual& placed : order.collect(sceneTree().root(), Visual::Kind::Graphic)) {
        const auto* text = dynamic_cast<const Text*>(placed.visual);
        if (text && text->alpha() > 0 && !partOnScreen(placed).isEmpty())
            found.push_back(text->plainText());
    }
    for (const Overlay::Item& item : engine().overlay().items())
        found.push_back(item.text);
    std::erase(found, "");
    return found;
}

} // namespace kelp::screen
