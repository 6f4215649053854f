#pragma once

#include "engine/scene/node.h"
#include "frame/list_row.h"

#include <array>

namespace kelp {

class Image;
class Text;

// What the cells of the fishing scene's lists have in common: an animal's picture, rank and name.
class AnimalCell : public Component {
public:
    // Fitted to its node's rectangle.
    Handle<Image> CharaImage;
    Handle<Image> RankMark;
    Handle<Text> NameText;

protected:
    // One that is not known is a dark shape with no name.
    void showAnimal(int fishType, bool isKnown) const;
};

// A list row of two cells.
template <class Cell>
class PairRow : public Component, public INode {
public:
    std::array<Handle<Cell>, 2> items;

    static int rowsFor(std::size_t cells) { return static_cast<int>((cells + 1) / 2); }

    void OnUpdateData(int index, int Range) final {
        if (!showIfInRange(node(), index, Range))
            return;
        for (int position = 2 * (index - 1); const Handle<Cell>& cell : items)
            cell->node().setShown(fill(*cell, position++));
    }

protected:
    // False if the list ends before `position`.
    virtual bool fill(Cell& cell, int position) const = 0;
};

} // namespace kelp
