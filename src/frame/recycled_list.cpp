/*
 * Shows a long column with a few row nodes: each step scrolls first, then carries nodes from one
 * end to the other and refills them. itemList stays in order from top to bottom, and its node i
 * shows row currentItemNo + i; refilling and recycling both rely on that.
 */
#include "frame/recycled_list.h"

#include <algorithm>

namespace kelp {

void RecycledList::onFirstFrame() {
    fitContent();
    makeRowNodes();
}

void RecycledList::makeRowNodes() {
    for (int row = static_cast<int>(itemList.size()); row < instantateItemCount; ++row) {
        Node& item = targetObj->instantiate(std::to_string(row), [this](Node& root) {
            root.setSize({node().size().x, itemScale});
            NodeTemplate(root);
        });
        itemList.emplace_back(item);
        showRow(item, currentItemNo + row);
    }
}

void RecycledList::onStep() {
    Scroll::onStep();
    makeRowNodes();
    if (!itemList.empty())
        recycleRows();
}

void RecycledList::ResetRange(int range, bool toTop) {
    Range = range;
    ReUpdateDatas(toTop);
}

// After a jump the row nodes keep their old rows; the next step brings them to the new place.
void RecycledList::ReUpdateDatas(bool toTop) {
    if (toTop)
        targetObj->setY(MIN_Y);
    for (std::size_t i = itemList.size(); i-- > 0;)
        showRow(*itemList[i], currentItemNo + static_cast<int>(i));
    fitContent();
}

void RecycledList::SetSize() {
    MIN_Y = node().size().y * 0.5f;
    // A view of 800 over content of 2000 lets y run from 400 to 1600. Content shorter than the
    // view gets two equal ends, so it has nowhere to scroll to.
    MAX_Y = std::max(targetObj->size().y - MIN_Y, MIN_Y);
}

void RecycledList::fitContent() {
    targetObj->setSize({node().size().x, itemScale * static_cast<float>(Range)});
    SetSize();
}

void RecycledList::showRow(Node& item, int row) const {
    item.setY(-itemScale * (static_cast<float>(row) + 0.5f));
    item.get<INode>().OnUpdateData(row + 1, Range);
}

void RecycledList::recycleRows() {
    const float scrolled = -anchoredPosition();
    const auto topOf = [this](int row) { return itemScale * static_cast<float>(row); };
    const int count = static_cast<int>(itemList.size());
    // With rows of 100 and nine nodes, scrolling past 200 moves the node of row 0 to row 9, and it
    // comes back only below 100. The gap keeps a node from hopping to and fro at one edge.
    while (scrolled > topOf(currentItemNo + 2) && currentItemNo + count < Range) {
        std::ranges::rotate(itemList, itemList.begin() + 1);
        showRow(*itemList.back(), count + currentItemNo++);
    }
    while (scrolled < topOf(currentItemNo) && currentItemNo > 0) {
        std::ranges::rotate(itemList, itemList.end() - 1);
        showRow(*itemList.front(), --currentItemNo);
    }
}

void Scroll2::SetBottomIndex(int index) {
    targetObj->setY(itemScale * static_cast<float>(index));
    ReUpdateDatas(false);
}

} // namespace kelp
