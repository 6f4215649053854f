/*
 * Finds the hit areas under a point by walking them against the draw order, topmost first.
 */
#include "engine/input/hit_area.h"

#include "engine/render/graphic.h"
#include "engine/scene/scene_tree.h"

namespace kelp {

Rect HitArea::bounds() const {
    const auto* graphic = node().rect().isEmpty() ? node().findComponent<Graphic>() : nullptr;
    return graphic ? graphic->bounds() : node().rect();
}

bool isHit(const PlacedVisual& area, Vec2 world) {
    // A node scaled to zero has no inverse transform, so it is ruled out before the last line
    // needs one.
    if (area.world.determinant() == 0.0f || (area.clip && !area.clip->contains(world)))
        return false;
    // The cast holds as long as callers pass visuals of Kind::HitArea.
    return static_cast<const HitArea&>(*area.visual).contains(area.world.inverse().apply(world));
}

std::vector<Handle<Node>> raycast(Vec2 world) {
    DrawOrder order;
    const auto areas = order.collect(sceneTree().root(), Visual::Kind::HitArea);
    std::vector<Handle<Node>> hits;
    for (auto placed = areas.rbegin(); placed != areas.rend(); ++placed) {
        if (isHit(*placed, world))
            hits.emplace_back(placed->visual->node());
    }
    return hits;
}

} // namespace kelp
