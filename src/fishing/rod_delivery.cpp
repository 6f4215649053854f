/*
 * Animates a delivery truck and shows how long the rod is still under way. The displays share no
 * fields: a tap on DeliDisplay shortens the cool time in StatusManager, and DeliveryGauge reads it
 * from there every half second. RodKiraEffect is a separate, endless twinkle.
 */
#include "fishing/rod_delivery.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/click_bindings.h"
#include "frame/click_manager.h"
#include "frame/guage_controller.h"
#include "frame/sound_manager.h"
#include "frame/util.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr float BG_MOVE_PERSEC = 120.0f;
constexpr float accelStepSeconds = 0.5f;
constexpr int mostAccelSteps = 5;
constexpr std::int64_t msecSavedByTap = 3000;

} // namespace

void DeliDisplay::onFirstFrame() {
    for (const Handle<Node>& wheel : {Truck_wheel1, Truck_wheel2})
        play(spinTo(wheel, 360.0f, 1.0f).linear()).loopForever();
    Sequence(*this)
        .append(moveY(Trcuk_Hontai, -2.0f, 0.25f).linear())
        .append(moveY(Trcuk_Hontai, 0.0f, 0.25f).linear())
        .loopForever();
    Sequence(*this).append(scale(Hand, 0.88f, 0.5f).linear()).append(scale(Hand, 1.0f, 0.5f).linear()).loopForever();

    bindClick(this, node(), &DeliDisplay::OnTap);
    MyClickManager::setDownMeido(node(), 1.0f);

    for (const Handle<Node>& piece : randomFloat() > 0.5f ? BGType1 : BGType2)
        piece->show();
}

void DeliDisplay::onStep() {
    float distance = frameSeconds * BG_MOVE_PERSEC;
    // Each step adds twice the base speed: at 3 the scenery moves 6 * 120 = 720 a second. Without
    // further taps one step is lost every half second, so the full 5 take 2.5 seconds to wear off.
    if (accelCnt > 0) {
        distance *= static_cast<float>(2 * accelCnt);
        accelTime -= frameSeconds;
        if (accelTime <= 0.0f) {
            accelTime = accelStepSeconds;
            --accelCnt;
        }
    }
    // Wraps after one piece to keep x bounded; with a width of 640, 650 becomes 10. The jump goes
    // unnoticed only if the scenery repeats at that width.
    BG->setX(std::fmod(BG->x() + distance, pieceWidth));
}

void DeliDisplay::OnTap() {
    // Every tap restarts the half second, even when the count is already at its limit.
    accelTime = accelStepSeconds;
    accelCnt = std::min(accelCnt + 1, mostAccelSteps);
    StatusManager& sm = StatusManager::Instance();
    sm.SetRodCoolTime(sm.RodCoolTime() - msecSavedByTap);
    SoundManager::Instance().stopSE("TapSE");
    playSE("TapSE");
}

void DeliveryGauge::onStep() {
    coolTimeDispDT += frameSeconds;
    if (coolTimeDispDT < 0.5f)
        return;
    coolTimeDispDT -= 0.5f;
    refresh();
}

void DeliveryGauge::refresh() const {
    constexpr std::int64_t whole = GameConstants::ROD_COOL_TIME_MSEC;
    const std::int64_t left = StatusManager::Instance().RodCoolTime();
    // Once the time is up, the last text and truck position stay as they are.
    if (left <= 0)
        return;
    // With a quarter of the time left, driven is 0.75: the gauge shows 0.25 and the truck has
    // covered three quarters of its way from truckXR.
    const float driven = static_cast<float>(whole - left) / static_cast<float>(whole);
    Guage_TimeText->setText(MyUtil::MSecToMMSS(left));
    guageController->SetGuage(1.0f - driven);
    Truck->setX(truckXR - driven * truckMoveWidth);
    Arrow->setX(Truck->x());
}

void RodKiraEffect::onFirstFrame() {
    struct Twinkle {
        float small;
        float large;
        float seconds;
        int times;
    };
    constexpr std::array<Twinkle, 3> twinkles{
        {{0.1f, 0.34f, 0.25f, 2}, {0.02f, 0.29f, 0.2f, 3}, {0.08f, 0.44f, 0.25f, 2}}};

    Sequence sequence(*this);
    // Kiras may have no more entries than twinkles, which is read by the same index.
    for (std::size_t i = 0; i < Kiras.size(); ++i) {
        const auto& [small, large, seconds, times] = twinkles[i];
        // Even steps shrink and odd ones grow. The three take 4 * 0.25 = 1.0, 6 * 0.2 = 1.2 and
        // 1.0 seconds, so the loop lasts 1.2 and the first and third rest for the last 0.2.
        for (int step = 0; step < 2 * times; ++step)
            sequence.at(static_cast<float>(step) * seconds,
                        scale(Kiras[i], step % 2 == 0 ? small : large, seconds).linear());
    }
    sequence.loopForever();
}

} // namespace kelp
