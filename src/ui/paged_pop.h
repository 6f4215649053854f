#pragma once

#include "ui/pop_window.h"

namespace kelp {

class Text;

// A pop with numbered pages, counted from 1, and an arrow for each way that there are more.
class PagedPop : public PopWindow {
public:
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    // Some pops show no numbers.
    Handle<Text> CurPageText;
    Handle<Text> MaxPageText;

    void SetPageData(int page);

protected:
    // Subclasses that override this call it too.
    void setUp() override;
    // Shows what is on page `curPage`.
    virtual void fillPage() = 0;

    void countPages(int entries, int entriesPerPage);

    int curPage = 1;
    int pageMax = 1;

private:
    void turnPage(int step);
};

namespace ui {

// The arrows with "3 / 11" between them: 340 x 66, in the pop's body.
void addPager(PagedPop& pop, Vec2 at);

} // namespace ui

} // namespace kelp
