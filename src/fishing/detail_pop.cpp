/*
 * Sums up a visit's catch by species and shows one cell for each. SetHitList rebuilds the summary
 * and resets the scroll range; the rows then fetch type, count and largest size by position, and
 * take the new mark from the scene's newListTotal.
 */
#include "fishing/detail_pop.h"

#include "engine/common.h"
#include "fishing/fishing_scene.h"
#include "frame/recycled_list.h"

#include <algorithm>

namespace kelp {

void DetailPop::setUp() {
    bindButton(UpButton, &DetailPop::RefleshPage);
    bindButton(DownButton, &DetailPop::RefleshPage);
}

void DetailPop::SetHitList(const std::vector<int>& list, const std::vector<int>& sizeListIn) {
    species.clear();
    // Catches 5, 8, 5 with sizes 30, 12, 41 become species 5 with count 2 and size 41, then
    // species 8 with count 1 and size 12. A size list shorter than the catch makes at() throw.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto known = std::ranges::find(species, list[i], &Species::fishType);
        if (known == species.end()) {
            species.push_back({list[i], 1, sizeListIn.at(i)});
        } else {
            ++known->count;
            known->largestSize = std::max(known->largestSize, sizeListIn.at(i));
        }
    }
    iScroll->ResetRange(DetailLineItem::rowsFor(species.size()), true);
}

void DetailPop::RefleshPage() {
    constexpr std::size_t perPage = 4;
    for (std::size_t i = 0; i < std::min(species.size(), perPage); ++i)
        logDebug("RefleshPage{}", species[i].fishType);
}

bool DetailLineItem::fill(DetailItem& cell, int position) const {
    const int fishType = parentPop->GetFishType(position);
    if (fishType == -1)
        return false;
    cell.SetFishType(fishType, parentPop->GetFishCount(position), parentPop->GetFishSize(position),
                     std::ranges::count(fs->newListTotal, fishType) > 0);
    return true;
}

void DetailItem::SetFishType(int fishType, int cnt, int size, bool isNew) const {
    showAnimal(fishType, true);
    CountText->setText(std::to_string(cnt));
    SizeText->setText(fmt::format("{}cm", size));
    NewMark->setShown(isNew);
}

} // namespace kelp
