/*
 * Sells levels for animals and keeps the cells that show an animal's level, income and price up to
 * date. nextLevelPrice is the one source of the price, for buyLevel as well as for the cell's
 * button. A LevellingCell listens to StatusManager while it is enabled and redraws its texts on
 * each change that concerns it.
 */
#include "management/levelling.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/sound_manager.h"
#include "ui/amounts.h"
#include "ui/price_tag.h"

namespace kelp {

// Empty at the highest level. Otherwise the cost is looked up under the level to be reached: an
// animal at level 3 asks for getCost(4).
std::optional<double> nextLevelPrice(int animal) {
    const int level = StatusManager::Instance().getCharSteps(animal);
    if (level >= CharData::CHARACTOR_MAX_STEP)
        return std::nullopt;
    return Pro::Instance().charDatas.getData(animal).getCost(level + 1);
}

bool buyLevel(int animal) {
    StatusManager& sm = StatusManager::Instance();
    const std::optional<double> price = nextLevelPrice(animal);
    // Money equal to the price is enough and leaves zero.
    if (!price || sm.money() < *price)
        return false;
    sm.setMoney(sm.money() - *price);
    sm.setCharSteps(animal, sm.getCharSteps(animal) + 1);
    return true;
}

void celebrateLevel(const Handle<AnimationPlayer>& effect) {
    constexpr int firstFrame = 4;
    // A cell may have no effect, and then only the sound plays.
    if (effect)
        effect->play(1, firstFrame);
    playSE("levelUpSE");
}

void LevellingCell::onEnable() {
    StatusManager& sm = StatusManager::Instance();
    sm.CharaSpecChanged.subscribe(this, [this](int changed) {
        // A change of -1 concerns every animal.
        if (changed == -1 || changed == fishType)
            UpdateStatusTexts();
    });
    sm.TankLevelChanged.subscribe(this, &LevellingCell::UpdateStatusTexts);
    // Catches up on changes made while the cell was disabled and not subscribed.
    UpdateStatusTexts();
}

void LevellingCell::onDisable() {
    // Uses existing and not Instance, as the manager may already be gone when the cell is
    // disabled.
    if (StatusManager* sm = StatusManager::existing()) {
        sm->CharaSpecChanged.unsubscribe(this);
        sm->TankLevelChanged.unsubscribe(this);
    }
    if (ssRoot)
        ssRoot->rewind();
}

void LevellingCell::setAnimal(int type) {
    fishType = type;
    UpdateStatusTexts();
}

void LevellingCell::UpdateStatusTexts() {
    // -1 means that no animal is set yet, so the texts stay as they are.
    if (fishType == -1)
        return;
    const StatusManager& sm = StatusManager::Instance();
    const double income = sm.GetCharaSpec(fishType, 0);
    MoneyText->setText(ui::moneyText(income));
    LevelText->setText(fmt::format("{}{}", levelPrefix, sm.getCharSteps(fishType)));
    if (logsTexts)
        logDebug("UpdateStatusTexts{},{}", fishType, income);

    const std::optional<double> price = nextLevelPrice(fishType);
    // Either the button or MaxItem is shown, never both.
    LevelUpButton->setShown(price.has_value());
    MaxItem->setShown(!price);
    if (!price)
        return;
    priceTag->setPrice(*price);
    // The gain is the difference between two incomes: 15 after the step and 12 now show as 3.
    PlusText->setText(ui::brightMoneyText(sm.GetCharaSpec(fishType, 1) - income).append(gainSuffix));
}

bool LevellingCell::purchase() {
    // Leaves the texts alone in either case: they are redrawn through the subscriptions from
    // onEnable.
    if (fishType == -1 || !buyLevel(fishType))
        return false;
    celebrateLevel(ssRoot);
    return true;
}

} // namespace kelp
