#pragma once

#include "engine/scene/draw_order.h"

namespace kelp {

// Makes a node something that a finger hits, whatever its alpha. Pictures and texts alone let touches through, so a
// backdrop or a cover that must stop them needs one. It covers the node's rectangle or, when the node has no size,
// the node's graphic.
class HitArea : public Visual {
public:
    HitArea() : Visual(Kind::HitArea) {}

    Rect bounds() const override;
    virtual bool contains(Vec2 local) const { return bounds().contains(local); }
};

// Whether a finger at that point would hit the placed hit area, if nothing lay in front of it.
bool isHit(const PlacedVisual& area, Vec2 world);

// Every node whose hit area lies under a point, topmost first. Clips cut hit areas as they cut pictures.
std::vector<Handle<Node>> raycast(Vec2 world);

} // namespace kelp
