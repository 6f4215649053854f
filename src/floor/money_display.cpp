/*
 * Works out the money figure to show and writes it to a text on enabling and then about every half
 * second.
 */
#include "floor/money_display.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "ui/amounts.h"

namespace kelp {

double displayedMoney() {
    const StatusManager& sm = StatusManager::Instance();
    // At an income of exactly 1000, 12,600 is shown as 13,000; at any other income the amount
    // stays unrounded.
    return sm._PERSEC_MONEY == 1000 ? std::nearbyint(sm.money() / 1000) * 1000 : sm.money();
}

void MoneyDisplay::onStep() {
    deltaTime += frameSeconds;
    if (deltaTime >= 0.5f)
        refresh();
}

void MoneyDisplay::refresh() {
    deltaTime = 0.0f;
    MoneyText->setText(ui::moneyText(displayedMoney()));
}

} // namespace kelp
