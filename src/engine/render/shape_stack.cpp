#include "engine/render/shape_stack.h"

#include <algorithm>

namespace kelp {
namespace {

// In pixels. Below these, the extra quads cost more than they save.
constexpr int smallestCover = 1000, smallestCut = 600;

// The first pixel whose centre is past the edge. Halves are common, so the turning point is put just beside them, where
// a rounding error does not open a crack between two neighbours.
int firstPixelAfter(float edge) {
    return int(std::ceil(edge - (0.5f + 1.0f / 512)));
}

} // namespace

ShapeStack::Box ShapeStack::Box::intersection(const Box& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

void ShapeStack::add(const Polygon& polygon, const gl::Batch::Paint& paint, bool isOpaque) {
    if (polygon.isEmpty())
        return;
    const Rect bounds = polygon.bounds();
    const Box box{firstPixelAfter(bounds.left()), firstPixelAfter(bounds.bottom()), firstPixelAfter(bounds.right()),
                  firstPixelAfter(bounds.top())};
    if (box.isEmpty())
        return;
    const bool isUpright = polygon.isUpright();
    shapes_.push_back({polygon, paint, box, isUpright, isOpaque && isUpright && box.area() >= smallestCover});
}

void ShapeStack::moveInto(gl::Batch& batch) {
    covers_.clear();
    parts_.clear();
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        const std::size_t partsBefore = parts_.size();
        keepUncovered(*shape, shape->box, 0);
        // The largest come first, so that most of what is hidden goes in one piece.
        if (shape->isCover && parts_.size() > partsBefore)
            covers_.insert(std::ranges::upper_bound(covers_, shape->box.area(), std::greater(), &Box::area),
                           shape->box);
    }
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
        const Shape& shape = *part->shape;
        Polygon polygon = shape.isUpright ? Polygon(part->box.rect()) : shape.polygon;
        if (!shape.isUpright && part->box.area() < shape.box.area())
            polygon.cutTo(part->box.rect());
        batch.add(polygon, shape.paint);
    }
    shapes_.clear();
}

void ShapeStack::keepUncovered(const Shape& shape, const Box& box, std::size_t firstCover) {
    if (box.isEmpty())
        return;
    for (std::size_t i = firstCover; i < covers_.size(); ++i) {
        const Box hidden = box.intersection(covers_[i]);
        if (hidden.isEmpty() || hidden.area() < std::min(smallestCut, box.area() / 2))
            continue;
        keepUncovered(shape, {box.left, hidden.top, box.right, box.top}, i + 1);
        keepUncovered(shape, {box.left, hidden.bottom, hidden.left, hidden.top}, i + 1);
        keepUncovered(shape, {hidden.right, hidden.bottom, box.right, hidden.top}, i + 1);
        keepUncovered(shape, {box.left, box.bottom, box.right, hidden.bottom}, i + 1);
        return;
    }
    parts_.push_back({&shape, box});
}

} // namespace kelp
