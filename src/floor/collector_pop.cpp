/*
 * Pays for all the heart coins on the floor after a video, then plays the machine collecting them.
 * The payment comes first and is complete before any tween starts; what follows is only show.
 * Control runs from the video's callback to SetGetAnimation, whose end starts SetCompAnimation,
 * whose end clears `isPopAnimationNow`.
 */
#include "floor/collector_pop.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/heart_coins.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {

// When the nozzle reaches a coin, and the tug that it gives it.
struct Suction {
    float time;
    float fromX;
    float toX;
};
// The entries pair with `Coin` by index, so there may be no more of them than coins. The first
// coin is tugged from 133 to 163 at 0.76 s, and hides 0.16 s later.
constexpr Suction suctions[] = {{0.76f, 133, 163}, {1.06f, 0, 17}, {1.3f, -111, -100}, {1.46f, -213, -197}};

// Every coin counts at today's worth, whenever it was dropped.
int worthOfFloor() {
    const StatusManager& sm = StatusManager::Instance();
    return sm.SmoneyCoinCnt() * sm.smoneyGetUnit;
}

Tween fadeIn(const Handle<Node>& part) {
    return fade(part, 1.0f, 0.2f).from(0.0f).linear();
}

// The puff grows from nothing while it fades out, and drifts to the right because the machine
// travels left.
void addPuff(Sequence& loop, float time, const Handle<Node>& puff, Vec2 from) {
    constexpr float duration = 0.33f;
    loop.at(time, fade(puff, 0.0f, duration).from(1.0f).linear())
        .at(time, moveTo(puff, from + Vec2{25.0f, -1.5f}, duration).from(from).linear())
        .at(time, scale(puff, 1.0f, duration).from(0.0f).linear());
}

} // namespace

void CleanPop::setUp() {
    closeSound = {};
    bindButton(CloseButton2, &CleanPop::OnCloseButton);
    bindButton(ADButton, &CleanPop::OnADButton);
}

void CleanPop::onOpening() {
    DefItem->show();
    CompItem->hide();
    AnimeItem->hide();
    SmoneyText1->setText(std::to_string(worthOfFloor()));
}

void CleanPop::OnADButton() {
    video.play("CoinClean", [this] { RewordCallback(); });
}

void CleanPop::RewordCallback() {
    // Read before the count is set to zero below, since the worth is computed from that count.
    const int worth = worthOfFloor();
    // The half is cut to a whole number: a worth of 15 gives a bonus of 7, so 22 are paid.
    const int bonus = static_cast<int>(static_cast<float>(worth) * 0.5f);
    SmoneyText1->setText(std::to_string(worth));
    SmoneyText2->setText(std::to_string(worth));
    PlusSmoneyText->setText(std::to_string(bonus));

    StatusManager& sm = StatusManager::Instance();
    sm.setSmoney(sm.smoney() + worth + bonus);
    sm.SetSmoneyCoinCnt(0);
    // Saved after both changes, so that the payout and the emptied floor are recorded together.
    sm._save("掃除機使った");
    SetGetAnimation();
    smoneyManager->Clean();
}

void CleanPop::SetGetAnimation() {
    // The exchange tests and sets the flag in one step, so a second call during the show does
    // nothing.
    if (std::exchange(isPopAnimationNow, true))
        return;
    DefItem->hide();
    SetCleanerAnime();
    AnimeItem->show();

    // The times are seconds from the start, not gaps. The machine crosses from 0.5 to 2.5 s, the
    // last sparkle is gone at 2.6 s, and the backdrop's fade ends the sequence at 2.82 s.
    Sequence cleanSeq(*this);
    cleanSeq.at(0.5f, moveX(Cleaner, -532.0f, 2.0f).from(470.0f).linear())
        .at(0.5f, fadeIn(AnimeBG))
        .at(0.5f, fadeIn(Coins).onComplete([] { playSE("CleanSE"); }))
        .at(2.36f, fade(AnimeBG, 0.0f, 0.46f).linear());
    for (std::size_t index = 0; const auto& [time, fromX, toX] : suctions) {
        const Handle<Node> coin = Coin.at(index++);
        coin->show();
        cleanSeq.at(time, moveX(coin, toX, 0.16f).from(fromX).linear().onComplete([coin] { coin->hide(); }));
    }
    for (const auto& [sparkle, time] : {std::pair{Kira1, 1.96f}, {Kira2, 2.23f}, {Kira3, 2.4f}})
        cleanSeq.at(time, scale(sparkle, 1.0f, 0.1f).from(0.0f).linear())
            .at(time + 0.1f, scale(sparkle, 0.0f, 0.1f).linear());
    cleanSeq.onComplete([this] {
        // The shaking loops for ever and would never end by itself, so it is killed before the
        // machine is hidden.
        cleanerSeq.kill();
        AnimeItem->hide();
        SetCompAnimation();
    });
}

void CleanPop::SetCleanerAnime() {
    // Five shakes of 0.12 s take 0.6 s, but the second puff ends at 0.66 s, and that sets the
    // length of a round.
    cleanerSeq = Sequence(*this).loopForever();
    for (int shake = 0; shake < 5; ++shake)
        cleanerSeq.append(moveY(Cleaner_Hontai, -2.0f, 0.06f).linear())
            .append(moveY(Cleaner_Hontai, 0.0f, 0.06f).linear());
    addPuff(cleanerSeq, 0.0f, Cleaner_Obj1, {18.67f, -108.33f});
    addPuff(cleanerSeq, 0.33f, Cleaner_Obj2, {65.67f, -91.33f});
}

void CleanPop::SetCompAnimation() {
    CompItem->show();
    Sequence(*this)
        .at(0.0f, fadeIn(CompItem))
        .at(0.7f, fadeIn(Item1).onComplete([] { playSE("CoinSE"); }))
        .at(1.3f, fadeIn(Item2))
        .at(1.9f, fadeIn(Item3))
        .onComplete([this] { isPopAnimationNow = false; });
}

void TankCleaner::onFirstFrame() {
    Sequence(*this)
        .at(0.0f, scaleY(MoneyMark, 0.95f, 0.25f).linear())
        .at(0.25f, scaleY(MoneyMark, 1.05f, 0.1f).linear())
        .at(0.35f, scaleY(MoneyMark, 1.0f, 0.1f).linear())
        .at(0.25f, moveY(MoneyMark, 5.0f, 0.25f).linear())
        .at(0.5f, moveY(MoneyMark, 0.0f, 0.25f).linear())
        .wait(1.0f)
        .loopForever();
}

} // namespace kelp
