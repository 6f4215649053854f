/*
 * Pays the bonus as soon as the video's callback runs, but lets the coins fly only once the pop
 * closes. `isAd` links the two: the callback sets it, closing reads it and the next opening clears
 * it.
 */
#include "floor/bus_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/coin_flight.h"
#include "floor/stage1.h"
#include "frame/sound_manager.h"
#include "ui/amounts.h"

namespace kelp {

void BusPop::setUp() {
    closeSound = {};
    bindButton(ADButton, &BusPop::OnADButton);
}

void BusPop::SetMoney(double mBonusIn) {
    mBonus = mBonusIn;
    for (const Handle<Text>& text : {MMonyeText, MMonyeText_2})
        text->setText(ui::moneyText(mBonus));
}

void BusPop::onOpening() {
    isAd = false;
    SetUI(true);
}

void BusPop::SetUI(bool isPreAD) {
    PreAD->setShown(isPreAD);
    PostAD->setShown(!isPreAD);
    // The close button stands aside while the offer is up, and moves to 0 once the bonus is paid.
    CloseButton->setX(isPreAD ? 161.9f : 0.0f);
}

void BusPop::OnADButton() {
    video.play("Bus", [this] { RewordCallback(); });
}

void BusPop::RewordCallback() {
    StatusManager& sm = StatusManager::Instance();
    if (st1Obj)
        st1Obj->SetCoinGetAnime(true, true);
    sm.setMoney(sm.money() + mBonus);
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::DAILY_BUS_REWARD);
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::BUS_REWARD);
    sm.SetBusCoolTime(Pro::BUS_COOL_TIME);
    isAd = true;
    SetUI(false);
}

void BusPop::onClosing() {
    playSE(isAd ? "OKSE" : "NGSE");
    // Closing without the video plays the other sound and starts no coins. Without `CoinAnime` the
    // bonus is still paid.
    if (isAd && CoinAnime) {
        CoinAnime->SetPosType(CoinGetAnime::POS_TYPE::BUS);
        CoinAnime->StartAnime(true);
    }
}

} // namespace kelp
