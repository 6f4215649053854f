#pragma once

#include "engine/scene/node.h"

#include <span>

namespace kelp {

// A component that has a place in the drawing order: a Graphic is drawn there, a HitArea is hit there.
class Visual : public Component {
public:
    enum class Kind { Graphic, HitArea };

    Kind kind() const { return kind_; }
    // What it covers, in its node's units.
    virtual Rect bounds() const { return node().rect(); }

protected:
    explicit Visual(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

// A visual with all that it inherits from the nodes above it.
struct PlacedVisual {
    Visual* visual = nullptr;
    Transform world;
    Color tint;
    // In world units: what the clips above leave of the stage.
    std::optional<Rect> clip;
    // The nearest one above.
    const SpriteMask* mask = nullptr;
};

// Lists the visuals of a tree from back to front. Keep one and reuse it: it holds on to its memory.
class DrawOrder {
public:
    // Graphics under a node of alpha 0 are left out; hit areas are not. The list is good until the tree changes.
    std::span<const PlacedVisual> collect(const Node& root, Visual::Kind kind);

private:
    // A stretch of `walked_` that moves as one when its group is sorted.
    struct Run {
        Sorting sorting;
        std::size_t begin;
        std::size_t end;
    };

    void walk(const Node& node, PlacedVisual inherited, Sorting sorting, std::size_t firstRun);
    void extendRuns(Sorting sorting, std::size_t begin, std::size_t firstRun);
    void sortRuns(std::size_t firstRun);

    Visual::Kind kind_ = Visual::Kind::Graphic;
    std::vector<PlacedVisual> walked_;
    std::vector<PlacedVisual> scratch_;
    std::vector<Run> runs_;
};

} // namespace kelp
