/*
 * Shows the main-tank animals the player owns and their combined bonus. Reflesh computes the bonus
 * and tells the list how many rows there are; each row then fetches the owned animals itself and
 * hands one to each of its cells. The capsule button is disarmed by its first click until the next
 * Reflesh.
 */
#include "management/main_tank_tab.h"

#include "data/pro.h"
#include "frame/click_bindings.h"
#include "frame/recycled_list.h"
#include "main_tank/owned_animals.h"
#include "main_tank/redecoration_pop.h"
#include "management/animal_pictures.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

void BigTankTab::onWake() {
    bindClick(this, DressButton, &BigTankTab::OnDressButton);
    bindClick(this, GachaButton, &BigTankTab::OnGachaButton);
}

void BigTankTab::Reflesh() {
    const std::vector<int> owned = ownedMainAnimals();
    // Bonuses multiply rather than add, and the fraction is cut off: two animals of 25% give 1.25
    // × 1.25 = 1.5625, shown as 56%. With no animals the product stays 1 and the text is 0%.
    float product = 1.0f;
    for (const int animal : owned)
        product *= 1.0f + static_cast<float>(Pro::Instance().bCharaDatas[animal].bonusPer) / 100.0f;
    const std::string percent = fmt::format("{:.0f}%", std::trunc((product - 1.0f) * 100.0f));
    PerText->setText(percent);
    // Long figures shrink to fit: up to six characters, the percent sign included, keep size 27;
    // seven get 24, eight 21, and nine or more 18.
    PerText->style.size = 27.0f - 3.0f * std::clamp(static_cast<float>(percent.size()) - 6.0f, 0.0f, 3.0f);

    // Rounds up so that an odd animal gets a row of its own: five animals make (5 + 1) / 2 = 3
    // rows.
    iScroll->ResetRange((static_cast<int>(owned.size()) + BFLineItem::cellCount - 1) / BFLineItem::cellCount, true);
    gachaClicked = false;
}

void BigTankTab::OnDressButton() {
    changePop->ShowWindow();
}

void BigTankTab::OnGachaButton() {
    if (std::exchange(gachaClicked, true))
        return;
    logDebug("ToGachaPop()");
    GachaClicked.raise();
}

void BFLineItem::OnUpdateData(int index, int Range) {
    if (showIfInRange(node(), index, Range))
        SetMyData(index);
}

void BFLineItem::SetMyData(int index) {
    const std::vector<int> owned = ownedMainAnimals();
    // Rows count from 1, so row 3 starts at position 4. With five animals its first cell shows the
    // last one and its second is hidden, which keeps at() in range.
    for (int position = cellCount * (index - 1); const Handle<BFItem>& cell : bFItems) {
        cell->node().setShown(position < std::ssize(owned));
        if (cell->node().isShown())
            cell->SetBFType(owned.at(position++));
    }
}

void BFItem::SetBFType(int type) {
    const Pro& pro = Pro::Instance();
    NameText->setText(pro.GetBFishName(type));
    ui::centrePicture(*CharaImage, mainTankAnimalSprite(type), pictureBox);
    AbiText->setText(fmt::format("{}%", pro.bCharaDatas[type].bonusPer));
}

} // namespace kelp
