/*
 * Walks the tree depth first, a node before its children, and gathers the visuals of one kind with
 * what they inherit. Neighbours of equal sorting form runs; sortRuns() then moves whole runs,
 * within one sorting group at a time. walk() closes inner groups before outer ones.
 */
#include "engine/scene/draw_order.h"

#include "engine/render/masks.h"

#include <algorithm>

namespace kelp {

std::span<const PlacedVisual> DrawOrder::collect(const Node& root, Visual::Kind kind) {
    kind_ = kind;
    walked_.clear();
    walk(root, {}, {}, 0);
    sortRuns(0);
    return walked_;
}

// The runs from `firstRun` on belong to the group that `node` is in.
void DrawOrder::walk(const Node& node, PlacedVisual inherited, Sorting sorting, std::size_t firstRun) {
    if (!node.isVisible_ || node.isDoomed_ || (kind_ == Visual::Kind::Graphic && node.tint_.a <= 0.0f))
        return;
    inherited.world = inherited.world * node.localTransform();
    inherited.tint = inherited.tint * node.tint_;
    // Taken before the node's own visuals are listed, so the clip cuts them as well; the mask
    // below is set after them and reaches the children only.
    if (node.clip_ && node.clip_->isActive()) {
        const Rect clip = inherited.world.bounds(node.rect());
        inherited.clip = inherited.clip ? inherited.clip->intersection(clip) : clip;
        if (inherited.clip->isEmpty())
            return;
    }

    sorting = node.sorting_.value_or(sorting);
    const std::size_t begin = walked_.size();
    const Sorting innerSorting = node.isSortingGroup_ ? Sorting{} : sorting;
    const std::size_t innerFirstRun = node.isSortingGroup_ ? runs_.size() : firstRun;

    for (Visual* visual : node.visuals_) {
        if (visual->kind() == kind_ && visual->isActive()) {
            inherited.visual = visual;
            walked_.push_back(inherited);
        }
    }
    extendRuns(innerSorting, begin, innerFirstRun);

    if (node.mask_ && node.mask_->isActive())
        inherited.mask = node.mask_;
    for (const auto& child : node.children_)
        walk(*child, inherited, innerSorting, innerFirstRun);

    if (node.isSortingGroup_) {
        sortRuns(innerFirstRun);
        // To the group outside, all this is one run with the node's own sorting, so nothing from
        // there can slip in between.
        extendRuns(sorting, begin, firstRun);
    }
}

void DrawOrder::extendRuns(Sorting sorting, std::size_t begin, std::size_t firstRun) {
    if (begin == walked_.size())
        return;
    // The first test keeps a new group from lengthening a run of the group around it.
    if (runs_.size() > firstRun && runs_.back().sorting == sorting)
        runs_.back().end = walked_.size();
    else
        runs_.push_back({sorting, begin, walked_.size()});
}

// Puts a finished group's visuals in order and forgets its runs.
void DrawOrder::sortRuns(std::size_t firstRun) {
    const std::span<Run> runs = std::span(runs_).subspan(firstRun);
    if (!std::ranges::is_sorted(runs, {}, &Run::sorting)) {
        const std::size_t begin = runs.front().begin;
        std::ranges::stable_sort(runs, {}, &Run::sorting);
        scratch_.clear();
        // With runs [0, 2) and [2, 5) swapped, scratch_ takes visuals 2, 3, 4, 0, 1. The sort is
        // stable, so equal sortings keep the order of the tree.
        for (const Run& run : runs)
            scratch_.insert(scratch_.end(), walked_.data() + run.begin, walked_.data() + run.end);
        std::ranges::copy(scratch_, walked_.data() + begin);
    }
    runs_.resize(firstRun);
}

} // namespace kelp
