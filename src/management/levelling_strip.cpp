/*
 * Offers one animal's next level at a time and buys it. SetLowestCostChara stores the animal and
 * its price, fills the texts from them, and runs again on each CharaSpecChanged. A step of the
 * held button goes through holdStep to LevelUpProc, and at full speed buys extra levels by the
 * stored price.
 */
#include "management/levelling_strip.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "management/animal_pictures.h"
#include "management/levelling.h"
#include "ui/price_tag.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr Vec2 pictureBox{80.0f, 32.0f};

// The extra levels of one step, by how many times over the player could pay the price.
struct Bulk {
    double timesThePrice;
    int extras;
};
// The richest row comes first because bulkExtras takes the first match. At a price of 50, money of
// 6,000 misses 1e3 (50,000) but reaches 100 (5,000): two extras, so three levels in that step.
constexpr std::array<Bulk, 4> bulks{{{1e6, 9}, {1e3, 4}, {100, 2}, {10, 1}}};

} // namespace

void UpGradeUI::onEnable() {
    StatusManager::Instance().CharaSpecChanged.subscribe(this, &UpGradeUI::SetLowestCostChara);
    SetLowestCostChara();
}

void UpGradeUI::onDisable() {
    if (StatusManager* sm = StatusManager::existing())
        sm->CharaSpecChanged.unsubscribe(this);
}

void UpGradeUI::SetLowestCostChara() {
    const StatusManager& sm = StatusManager::Instance();
    targetIdx = sm.getLowestCostIdx();
    if (targetIdx == -1) {
        // The widgets and curCost keep their last values here; the -1 in targetIdx is what stops
        // LevelUpProc.
        AllComp.raise();
        return;
    }
    ui::fitPicture(*CharaImage, animalSprite(targetIdx), pictureBox);
    CharaNameText->setText(Pro::Instance().GetCharaName(targetIdx));
    LevelText->setText(fmt::format("Lv.{}", sm.getCharSteps(targetIdx)));
    // value() throws without a next level, so getLowestCostIdx must name an animal below the top
    // level or -1.
    curCost = nextLevelPrice(targetIdx).value();
    priceTag->setPrice(curCost);
}

// The status announces the level, which brings the next offer.
bool UpGradeUI::LevelUpProc() {
    return targetIdx != -1 && buyLevel(targetIdx);
}

bool UpGradeUI::holdStep() {
    if (!LevelUpProc())
        return false;
    celebrateLevel(ssRoot);
    // The number of extras is fixed once, after the first purchase. LevelUpProc checks again for
    // each one, and a refused extra does not change the result of the step.
    if (LevelUpButton->isAtFullSpeed())
        for (int extras = bulkExtras(); extras > 0; --extras)
            LevelUpProc();
    return true;
}

int UpGradeUI::bulkExtras() const {
    for (const Bulk& bulk : bulks)
        if (StatusManager::Instance().money() >= curCost * bulk.timesThePrice)
            return bulk.extras;
    return 0;
}

} // namespace kelp
