#include "floor/coin_flight.h"

#include "engine/animation/animation_player.h"
#include "engine/core/time.h"
#include "floor/stage1.h"
#include "frame/sound_manager.h"

#include <array>

namespace kelp {

void CoinGetAnime::SetPosType(POS_TYPE type) {
    constexpr std::array<Vec2, 3> origins{{{0, 0}, {95, 71}, {98, -89}}};
    CoinAnime1->node().setPosition(origins.at(static_cast<std::size_t>(type)));
}

void CoinGetAnime::StartAnime(bool isTwice) {
    node().show();
    playSE("CoinSE");
    passTime = 0.0f;
    // The HUD sits higher in a tall window.
    CoinAnime2->node().setY(st1Obj->UpperUI->y());
    CoinAnime1->setPartHidden("金コイン2倍用", !isTwice);
    CoinAnime2->setPartHidden("金コイン追加アニメ_2倍", !isTwice);
    CoinAnime1->play();
    CoinAnime2->play();
}

void CoinGetAnime::onStep() {
    if (passTime) {
        *passTime += frameSeconds;
        if (*passTime >= 1.0f)
            startCountUp();
    }
    if (!CoinAnime1->isPlaying() && !CoinAnime2->isPlaying())
        node().hide();
}

// Also when the flight is cut short, or the HUD's amounts would wait for ever.
void CoinGetAnime::startCountUp() {
    if (passTime && st1Obj)
        st1Obj->StartCoinGetAnime();
    passTime.reset();
}

} // namespace kelp
