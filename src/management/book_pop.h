#pragma once

#include "engine/tween/sequence.h"
#include "ui/paged_pop.h"

#include <span>
#include <vector>

namespace kelp {

// One cell of a book. The book moves and fades its node.
class BookCard : public Component {
public:
    Handle<Node> TouchArea;

    virtual void SetIndex(int indexIn) = 0;

protected:
    void onWake() final;
    // Only while the card is filled and in sight.
    virtual void OnTouch() = 0;

    // Entries count from 1; 0 until it is first filled.
    int index = 0;
};

// A grid of cards that are dealt in one after another, as the book opens and on every turn of the page.
class BookPop : public PagedPop {
public:
    // One page, in reading order. The layout sets their y and the book their x.
    std::vector<Handle<BookCard>> cards;

    void ShowWindow() override;

protected:
    // `columns` holds the x of each, and must outlive the pop.
    BookPop(int entries, std::span<const float> columns) : indexMax(entries), posXs(columns) {}

    void fillPage() override;

private:
    float columnOf(std::size_t place) const { return posXs[place % posXs.size()]; }
    void pullBack(std::size_t place) const;
    void deal(Sequence& sequence, float firstAt) const;

    int indexMax;
    std::span<const float> posXs;
    Sequence pageChangeSeq;
};

} // namespace kelp
