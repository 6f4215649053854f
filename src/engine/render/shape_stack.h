#pragma once

#include "engine/render/gl/batch.h"

namespace kelp {

// The polygons of one picture, from back to front. Software GL pays for every pixel that is drawn, so what lies behind
// an opaque rectangle is cut away before the batch sees it. Keep one and reuse it: it holds on to its memory.
class ShapeStack {
public:
    // The polygon must lie on the screen. An opaque one leaves nothing of what is behind it.
    void add(const Polygon& polygon, const gl::Batch::Paint& paint, bool isOpaque);
    // Hands over what can be seen, and forgets everything.
    void moveInto(gl::Batch& batch);

private:
    // Whole pixels, without the right and top edges.
    struct Box {
        int left, bottom, right, top;

        bool isEmpty() const { return left >= right || bottom >= top; }
        int area() const { return (right - left) * (top - bottom); }
        Box intersection(const Box& other) const;
        Rect rect() const { return Rect::fromEdges(float(left), float(bottom), float(right), float(top)); }
    };
    struct Shape {
        Polygon polygon;
        gl::Batch::Paint paint;
        Box box;
        // It is drawn as its box.
        bool isUpright;
        bool isCover;
    };
    struct Part {
        const Shape* shape;
        Box box;
    };

    void keepUncovered(const Shape& shape, const Box& box, std::size_t firstCover);

    std::vector<Shape> shapes_;
    std::vector<Box> covers_;
    std::vector<Part> parts_;
};

} // namespace kelp
