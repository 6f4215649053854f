/*
 * Lists the names of the released main tank animals in a window that grows with the list.
 */
#include "management/capsules/detail_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"

#include <algorithm>

namespace kelp {

void GachaDetailPop::ShowWindow() {
    if (!beginOpening())
        return;
    Sequence(*Pop)
        .at(0.0f, fade(BG, 1.0f, 0.4f).from(0.0f))
        .at(0.15f, fade(PopItems, 1.0f, 0.2f).from(0.0f))
        .onComplete([this] { isPopAnimationNow = false; });
    SetList();
}

void GachaDetailPop::SetList() {
    // The list is built once and then kept, so later openings show the same names. An empty one is
    // fetched again.
    if (!bFishTypeList.empty())
        return;
    bFishTypeList = StatusManager::Instance().GetAvailBFishList(false);
    std::string names;
    for (const int animal : bFishTypeList)
        names += Pro::Instance().GetBFishName(animal) + "\n";
    BFishNameListText->setText(std::move(names));

    constexpr float margins = 84.0f;
    constexpr float shortest = 440.0f;
    // A text 500 high gives a window of 584, and one 300 high gives 440 rather than 384.
    window->setSize({window->size().x, std::max(BFishNameListText->measure().y + margins, shortest)});
}

// Whoever has read the list needs no introduction to the machine.
void GachaDetailPop::onClosing() {
    StatusManager::Instance().SetDXGachaTutorialFlg(1);
}

} // namespace kelp
