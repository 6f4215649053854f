#pragma once

#include "frame/list_row.h"
#include "frame/scroll.h"

#include <deque>

namespace kelp {

// A column of equal rows, shown by a few row nodes that move from one end to the other as it scrolls. Its own node is
// the view, pivoted at the centre; the content hangs from the view's upper edge. ui/lists.h builds all that.
class RecycledList : public Scroll {
public:
    RecycledList() { OUTER_Y = 100.0f; }

    // Fills in one row node and gives it an INode. The node has the row's size and its origin at the row's centre.
    Template NodeTemplate;
    // The height of a row.
    float itemScale = 0.0f;
    // How many row nodes are made, on the list's first frame. It may be raised later.
    int instantateItemCount = 9;
    // How many rows there are.
    int Range = 99;

    // May be called before the first frame.
    void ResetRange(int range, bool toTop);
    // Refills every row node and resizes the content.
    virtual void ReUpdateDatas(bool toTop);
    // Works out the ends from the heights of the view and the content.
    virtual void SetSize();

    // Minus the distance scrolled.
    float anchoredPosition() const { return -targetObj->anchoredPosition().y; }

protected:
    void onFirstFrame() override;
    void onStep() override;

private:
    void makeRowNodes();
    void fitContent();
    // Rows count from 0 here.
    void showRow(Node& item, int row) const;
    void recycleRows();

    // Topmost first.
    std::deque<Handle<Node>> itemList;
    // The row that the first of them shows.
    int currentItemNo = 0;
};

// The list of nearly every window.
class Scroll2 : public RecycledList {
public:
    // Jumps to where the row of that index, counted from 0, begins at the middle of the view.
    void SetBottomIndex(int index);
};

} // namespace kelp
