/*
 * Moves one page at a time, ignores a step past either end, and updates number, arrows and
 * contents together. countPages() has to run before SetPageData(), which compares the page with
 * pageMax but does not check its range.
 */
#include "ui/paged_pop.h"

#include "ui/widgets.h"

namespace kelp {

void PagedPop::setUp() {
    bindClick(this, LeftButton, [this] { turnPage(-1); });
    bindClick(this, RightButton, [this] { turnPage(1); });
}

void PagedPop::countPages(int entries, int entriesPerPage) {
    // Rounds up: 31 entries at 3 a page make 11 pages. No entries make 0 pages, and then neither
    // arrow shows on page 1.
    pageMax = (entries + entriesPerPage - 1) / entriesPerPage;
    if (MaxPageText)
        MaxPageText->setText(std::to_string(pageMax));
}

void PagedPop::turnPage(int step) {
    const int page = curPage + step;
    if (page >= 1 && page <= pageMax)
        SetPageData(page);
}

void PagedPop::SetPageData(int page) {
    curPage = page;
    if (CurPageText)
        CurPageText->setText(std::to_string(page));
    LeftButton->setShown(page > 1);
    RightButton->setShown(page < pageMax);
    fillPage();
}

void ui::addPager(PagedPop& pop, Vec2 at) {
    Node& pager = pop.PopItems->addChild("Pager", at);
    Node& counter = plate(pager, "Counter", {0, buttonFaceY}, {136, 48}, palette::deepBlue).node();
    // Right-aligned towards the stroke, as MaxPageText is left-aligned, so the gap stays even for
    // one digit or two.
    pop.CurPageText = label(counter, "CurPageText", "", {-34, 0}, {44, 36}, Font(26, palette::white).right());
    label(counter, "Stroke", "/", {}, {20, 36}, Font(24, palette::sky));
    pop.MaxPageText = label(counter, "MaxPageText", "", {34, 0}, {44, 36}, Font(26, palette::sky).left());
    pop.LeftButton = iconButton(pager, "LeftButton", "icon_left", "", {-126, 0}, {88, 66});
    pop.RightButton = iconButton(pager, "RightButton", "icon_right", "", {126, 0}, {88, 66});
}

} // namespace kelp
