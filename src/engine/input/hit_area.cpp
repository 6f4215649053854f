#include "engine/input/hit_area.h"

#include "engine/render/graphic.h"
#include "engine/scene/scene_tree.h"

namespace kelp {

Rect HitArea::bounds() const {
    const auto* graphic = node().rect().isEmpty() ? node().findComponent<Graphic>() : nullptr;
    return graphic ? graphic->bounds() : node().rect();
}

std::vector<Handle<Node>> raycast(Vec2 world) {
    DrawOrder order;
    const auto areas = order.collect(sceneTree().root(), Visual::Kind::HitArea);
    std::vector<Handle<Node>> hits;
    for (auto placed = areas.rbegin(); placed != areas.rend(); ++placed) {
        if (placed->world.determinant() == 0.0f || (placed->clip && !placed->clip->contains(world)))
            continue;
        const auto& area = static_cast<const HitArea&>(*placed->visual);
        if (area.contains(placed->world.inverse().apply(world)))
            hits.emplace_back(area.node());
    }
    return hits;
}

} // namespace kelp
