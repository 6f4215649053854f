/*
 * Deals a page of cards into a grid, both when the book opens and when its page is filled. Each
 * card is pulled a little to the left of its column while it cannot be seen, then deal fades it in
 * and slides it home. The entry numbers follow from curPage and the number of cards.
 */
#include "management/book_pop.h"

namespace kelp {

namespace {
constexpr float fadeSeconds = 0.25f;
constexpr float secondsBetweenCards = 0.05f;
constexpr float slideLength = 20.0f;
} // namespace

// A card that cannot be seen still holds the entry of an earlier page or opening.
void BookCard::onWake() {
    bindClick(this, TouchArea, [this] {
        if (index != 0 && node().alpha() > 0.0f)
            OnTouch();
    });
}

void BookPop::ShowWindow() {
    if (!beginOpening())
        return;
    countPages(indexMax, static_cast<int>(cards.size()));
    SetPageData(1);

    for (std::size_t place = 0; place < cards.size(); ++place) {
        cards[place]->node().setAlpha(0.0f);
        pullBack(place);
    }
    Sequence opening(*Pop);
    opening.at(0.0f, fade(BG, 1.0f, 0.4f).from(0.0f)).at(0.0f, fade(PopItems, 1.0f, 0.4f).from(0.0f));
    deal(opening, 0.4f);
    opening.onComplete([this] {
        isPopAnimationNow = false;
        onOpened();
    });
    onOpening();
}

// The cards take their new entries while they cannot be seen.
void BookPop::fillPage() {
    pageChangeSeq.kill();
    pageChangeSeq = Sequence(*this);
    // With 8 cards, page 2 starts at entry 9. If there are 12 entries, the last four cards are
    // hidden.
    int entry = (curPage - 1) * static_cast<int>(cards.size()) + 1;
    for (std::size_t place = 0; place < cards.size(); ++place, ++entry) {
        Node& card = cards[place]->node();
        // Dealing raises the alpha of hidden cards too, so one that returns would show its old
        // entry while fading out.
        if (!card.isShown())
            card.setAlpha(0.0f);
        card.setShown(entry <= indexMax);
        if (!card.isShown())
            continue;
        pageChangeSeq.at(0.0f, fade(card, 0.0f, fadeSeconds).linear().onComplete([this, place, entry] {
            cards[place]->SetIndex(entry);
            pullBack(place);
        }));
    }
    // The fade out takes 0.25 seconds, so the new entries are in place before the first card comes
    // back.
    deal(pageChangeSeq, 0.3f);
}

void BookPop::pullBack(std::size_t place) const {
    cards[place]->node().setX(columnOf(place) - slideLength);
}

void BookPop::deal(Sequence& sequence, float firstAt) const {
    for (std::size_t place = 0; place < cards.size(); ++place) {
        Node& card = cards[place]->node();
        // In the opening, the fourth card starts at 0.4 + 3 x 0.05 = 0.55 seconds.
        const float time = firstAt + secondsBetweenCards * static_cast<float>(place);
        sequence.at(time, fade(card, 1.0f, fadeSeconds).linear())
            .at(time, moveX(card, columnOf(place), fadeSeconds).linear());
    }
}

} // namespace kelp
