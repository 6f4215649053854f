/*
 * Wires the settings buttons and keeps the page in step with the stored choices. The sound switch
 * is kept in the preferences under seMute, while the index of the tune is kept by StatusManager
 * and read back for the music, the name and the picture. Opening refreshes both displays, and
 * later changes update their own part.
 */
#include "presentation/settings_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/launchers.h"
#include "frame/sound_manager.h"
#include "platform/preferences.h"
#include "presentation/follow_pop.h"
#include "presentation/share_pops.h"
#include "presentation/unit_tutorial_pop.h"

namespace kelp {

void SettingPop::setUp() {
    bindButton(BGMLeftButton, [this] { changeTune(-1); });
    bindButton(BGMRightButton, [this] { changeTune(1); });

    bindClick(this, MuteButton, &SettingPop::OnMuteButton);
    bindClick(this, HowToButton, [this] { howToPop->ShowWindow(); });
    bindClick(this, UnitButton, &SettingPop::OnUnitButton);
    bindClick(this, LineButton, [this] { linePop->ShowWindow(); });
    bindClick(this, ReviewButton, MyUtil::_review);
    bindClick(this, ShareButton, [this] { sharePop->ShowWindow(); });
}

void SettingPop::onOpening() {
    MuteCheck->setShown(preferences::getInt("seMute") == 1);
    SetBGMName();
}

void SettingPop::OnMuteButton() {
    // The check mark holds the current state, so a tap inverts whatever it shows.
    const bool isMuted = !MuteCheck->isShown();
    MuteCheck->setShown(isMuted);
    SoundManager::Instance().setMuted(isMuted);
    preferences::setInt("seMute", isMuted ? 1 : 0);
    preferences::save();
}

void SettingPop::OnUnitButton() {
    unitPop->SetType(false);
    unitPop->ShowWindow();
}

void SettingPop::changeTune(int steps) {
    constexpr int tunes = Pro::TUNE_NUM;
    static_assert(std::ssize(bgmNames) == tunes);
    StatusManager& sm = StatusManager::Instance();
    // Adding the count keeps a step back from tune 0 in range: (0 - 1 + 3) % 3 is 2, and (2 + 1 +
    // 3) % 3 wraps to 0.
    sm.SetBGMType((sm.BGMType() + steps + tunes) % tunes);
    SoundManager::Instance().playBGM(fmt::format("BGM_{}", sm.BGMType()));
    SetBGMName();
}

void SettingPop::SetBGMName() {
    const auto tune = static_cast<std::size_t>(StatusManager::Instance().BGMType());
    BGMNameText->setText(bgmNames.at(tune));
    BGMIMg->setSprite(BGMSPs.at(tune));
}

} // namespace kelp
