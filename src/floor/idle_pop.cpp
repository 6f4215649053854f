/*
 * Presents the sales of an absence and pays them when the player closes the pop. SetInfo() stores
 * the amount and its seconds, a watched video switches to the doubled layout, and OnCloseButton()
 * pays, takes the seconds from the idle pool and saves. Nothing is paid before that, and
 * `unpaidSec` keeps it from happening twice.
 */
#include "floor/idle_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/core/log.h"
#include "floor/coin_flight.h"
#include "floor/hud.h"
#include "floor/stage1.h"
#include "frame/util.h"
#include "management/animal_pictures.h"
#include "ui/amounts.h"
#include "ui/widgets.h"

#include <chrono>

namespace kelp {

void HouchiPop::setUp() {
    bindButton(AdButton, &HouchiPop::OnAdButton);
}

void HouchiPop::SetInfo(double mBonusIn, std::int64_t houchiSec) {
    constexpr std::int64_t limitSec = StatusManager::LIMIT_HOUCHI_MILLSEC / 1000;
    const StatusManager& sm = StatusManager::Instance();
    // Both values replace the former ones, since they stand for the whole pool. The layout is left
    // as it is, so a doubling already won also applies to the new amount.
    mBonus = mBonusIn;
    unpaidSec = houchiSec;
    showAmount();

    KyakuNumText->setText(std::to_string(randomInt(1, 100)));
    // The bar slides in from the left: at none of the limit x is -402, at half of it -201 and at
    // the full limit 0.
    Guage_MovableItem->setX(-gaugeWidth * (1.0f - static_cast<float>(houchiSec) / limitSec));
    HouchiTimeText->setText(fmt::format("{}/{}m", houchiSec / 60, limitSec / 60));

    std::vector<int> owned;
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind)
        if (sm.getCharStock(kind) > 0)
            owned.push_back(kind);
    ui::fitPicture(*FavImg, animalSprite(randomEntry(owned)), {140.0f, 96.0f}, 2.0f);

    // No stage for sale and a free one both come out as 0, and neither shows a price.
    const double cost = nextStageCost().value_or(0);
    RelCostItem->setShown(cost != 0);
    OfferLine->setPosition(cost != 0 ? offerPlace : offerPlaceAlone);
    CostText->setText(ui::moneyText(cost));
    // Shown only where the doubling makes the difference. With a price of 1000, money of 700 and a
    // bonus of 200, the single amount gives 900 and the doubled one 1100, so the hint shows; a
    // bonus of 300 reaches the price undoubled and it does not.
    AbleItem->setShown(cost > sm.money() + mBonus && cost <= sm.money() + 2 * mBonus);
}

void HouchiPop::showAmount() {
    MMonyeText->setText(isTwice ? MyUtil::getMoneyFormatL5(amountToPay()) : ui::moneyText(mBonus));
}

void HouchiPop::SetPop(bool isTwiceIn) {
    isTwice = isTwiceIn;
    NormalItems->setShown(!isTwice);
    TwiceBase->setShown(isTwice);
    TwiceMark->setShown(isTwice);
    Mark->setY(isTwice ? 307.4f : 333.48f);
    Title->setY(isTwice ? 389.17f : 419.5f);
    Uriage->setPosition(isTwice ? Vec2{0.0f, 139.4f} : Vec2{-95.1f, 68.53f});
    CloseButton->setPosition(isTwice ? Vec2{0.0f, -95.68f} : Vec2{162.6f, -215.2f});
    showAmount();
}

void HouchiPop::onOpening() {
    // Drops the doubling of an earlier opening, which is kept until now because onClosing() still
    // reads it.
    SetPop(false);
    MMoneyMark->show();
    CoinAnime->node().hide();
}

void HouchiPop::OnAdButton() {
    video.play("HouchiBonus", [this] { RewordCallback(); });
}

void HouchiPop::RewordCallback() {
    // Changes the layout and, through `isTwice`, the amount due; the money itself waits for the
    // close button.
    SetPop(true);
}

void HouchiPop::OnCloseButton() {
    if (isPopAnimationNow)
        return;
    // Each step is logged with the milliseconds since the one before: saving is the slow one.
    auto last = std::chrono::steady_clock::now();
    const auto step = [&last](int number) {
        const auto now = std::chrono::steady_clock::now();
        logDebug("step{} {:.1f}", number, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    if (isUnpaid()) {
        StatusManager& sm = StatusManager::Instance();
        step(1);
        st1Obj->SetCoinGetAnime(true, true);
        step(2);
        sm.setMoney(sm.money() + amountToPay());
        // Only the seconds that were priced leave the pool: with 3600 in it and 3500 priced, 100
        // remain for the next time. Money and pool both change before the save, so the save can't
        // hold one without the other.
        sm.setHouchiSec(sm.houchi_sec() - std::exchange(unpaidSec, 0));
        sm.setBonusSec(0);
        step(3);
        sm._save("放置時間を適用しました");
    }
    step(4);
    CloseWindow();
}

void HouchiPop::onClosing() {
    MMoneyMark->hide();
    CoinAnime->SetPosType(isTwice ? CoinGetAnime::POS_TYPE::HOUCHI2 : CoinGetAnime::POS_TYPE::HOUCHI);
    CoinAnime->StartAnime(isTwice);
}

} // namespace kelp
