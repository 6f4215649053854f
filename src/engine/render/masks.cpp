/*
 * Covers a rectangle except for a hole, and gives the node a hit area that leaves out the same
 * hole.
 */
#include "engine/render/masks.h"

#include "engine/render/painter.h"

namespace kelp {

namespace {

class CutOutHitArea : public HitArea {
public:
    bool contains(Vec2 local) const override {
        return HitArea::contains(local) && !node().get<CutOutMask>().holeRect().contains(local);
    }
};

} // namespace

void CutOutMask::onWake() {
    node().add<CutOutHitArea>();
}

Rect CutOutMask::holeRect() const {
    if (!hole || !hole->isVisible())
        return {};
    // From the hole's units through the world into the cover's; a turned hole becomes its bounding
    // box.
    return (node().worldTransform().inverse() * hole->worldTransform()).bounds(hole->rect());
}

void CutOutMask::draw(Painter& painter) const {
    const Rect cover = node().rect();
    const Rect gap = holeRect().intersection(cover);
    if (gap.isEmpty()) {
        painter.drawSprite({}, cover);
        return;
    }
    // Four strips that do not overlap, as a translucent cover would show twice where they did: the
    // upper and lower ones span the full width, the side ones only the gap's height.
    painter.drawSprite({}, Rect::fromEdges(cover.left(), gap.top(), cover.right(), cover.top()));
    painter.drawSprite({}, Rect::fromEdges(cover.left(), cover.bottom(), cover.right(), gap.bottom()));
    painter.drawSprite({}, Rect::fromEdges(cover.left(), gap.bottom(), gap.left(), gap.top()));
    painter.drawSprite({}, Rect::fromEdges(gap.right(), gap.bottom(), cover.right(), gap.top()));
}

} // namespace kelp
