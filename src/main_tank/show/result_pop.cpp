/*
 * Books a finished show, then plays its result as a chain of animations. SetShowData must run
 * before ShowWindow, because it fixes the grade and the amounts that the later steps read. The
 * opening sequence ends in countUp, which ends in stampGrade; that clears isPopAnimationNow and
 * leaves the stamp pulsing until onClosing. A watched video comes back through RewordCallback,
 * which pays out and rewrites the amounts on the open window.
 */
#include "main_tank/show/result_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/scene_controller.h"
#include "frame/sound_manager.h"
#include "main_tank/show/share_pop.h"
#include "main_tank/show/show_state.h"
#include "ui/amounts.h"

#include <algorithm>

namespace kelp {

namespace {

Tween stampIn(const Handle<Node>& counter) {
    return fade(counter, 1.0f, 0.01f).from(0.0f).onComplete([] { playSE("StampSE"); });
}

Tween fadeIn(const Handle<Text>& amount) {
    return fade(amount->node(), 1.0f, 0.2f).from(0.0f);
}

} // namespace

int ShowResultPop::gradeOf(int point) {
    // The grade is the number of thresholds the score misses: 12000 is below 15000 alone, so it
    // gets 1; 15000 or more gets 0, and anything under 5000 gets 3.
    return static_cast<int>(std::ranges::count_if(pointThres, [point](int limit) { return point < limit; }));
}

void ShowResultPop::setUp() {
    closeSound = {};
    bindButton(AdButton, &ShowResultPop::PlayReword);
    bindButton(ShareButton, &ShowResultPop::OnShareButton);
}

void ShowResultPop::SetShowData(int bubbleNum1, int bubbleNum2, int pointIn, double showPer) {
    resultType = gradeOf(pointIn);
    int grade = 0;
    for (const Handle<Node>& picture : ResultImages)
        picture->setShown(grade++ == resultType);
    Bubble1Cnt->setText(fmt::format("×{}", bubbleNum1));
    Bubble2Cnt->setText(fmt::format("×{}", bubbleNum2));

    StatusManager& status = StatusManager::Instance();
    status.setShowCoolTime(Pro::SHOW_COOL_TIME);
    status.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::DAILY_SHOW);
    status.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::SHOW);

    // An exact comparison works here because the show starts on this very constant and keeps it
    // until points raise it. Base and bonus are then equal, and the added amount is zero.
    isNoAdd = showPer == Pro::SHOW_PER_DEF;
    bonusResult = status.showEffect;
    baseMoney = isNoAdd ? bonusResult : status.showEffectBase;
    BaseMoneyText->setText(ui::moneyText(baseMoney));
    AddMoneyText->setText(ui::moneyText(bonusResult - baseMoney));
    // Starts at the base amount, the value from which countUp later interpolates to bonusResult.
    TotalMoneyText->setText(BaseMoneyText->text());
}

void ShowResultPop::ShowWindow() {
    if (!beginOpening())
        return;
    PopItems->setY(-257.0f);
    ResultImage->setAlpha(0.0f);
    TotalMoneyText->setColor(Pro::TEXT_COLER_WHITE);
    setTwiced(false);
    Sequence(*Pop)
        .at(0.0f, fade(BG, 1.0f, 0.4f).from(0.0f))
        .at(0.0f, moveY(PopItems, 0.0f, 0.5f).linear())
        .at(0.0f, fade(PopItems, 1.0f, 0.3f).from(0.0f))
        .at(0.8f, fadeIn(BaseMoneyText))
        .at(0.8f, fadeIn(TotalMoneyText))
        .at(1.5f, stampIn(BubbleItem1))
        .at(2.3f, stampIn(BubbleItem2))
        .at(3.2f, fadeIn(AddMoneyText))
        .onComplete([this] { countUp(); });
    // Saves at once rather than after the animation, so the cool-down and achievements that
    // SetShowData booked are already included.
    StatusManager::Instance()._save("ショー終了");
}

void ShowResultPop::countUp() {
    if (!isNoAdd)
        TotalMoneyText->setColor(Pro::TEXT_COLER_YELLOW);
    const auto showTotal = [this](float progress) {
        TotalMoneyText->setText(ui::moneyText(std::lerp(baseMoney, bonusResult, double{progress})));
    };
    play(tweenValue(*Pop, 0.0f, 1.0f, ANIME_TIME, showTotal).linear()).onComplete([this] { stampGrade(); });
}

void ShowResultPop::stampGrade() {
    Sequence(*Pop)
        .at(1.0f, fade(ResultImage, 1.0f, 0.3f).linear())
        .at(1.0f, scale(ResultImage, 1.0f, 0.3f).from(1.5f).linear())
        .onComplete([this] {
            isPopAnimationNow = false;
            loopSeq = Sequence(*Pop)
                          .append(scale(ResultImage, 1.05f, 0.3f).linear())
                          .append(scale(ResultImage, 1.0f, 0.7f).linear())
                          .loopForever();
            playSE("ShowSE2");
        });
}

void ShowResultPop::onClosing() {
    // The pulse loops forever, so it has to be stopped by hand.
    loopSeq.kill();
    // Whoever doubled the earnings has just watched a video and is spared the interstitial.
    if (!isTwiced)
        SceneController::Instance().ShowInterNow("Show");
}

void ShowResultPop::setTwiced(bool isDoubled) {
    isTwiced = isDoubled;
    AdButton->setShown(!isTwiced);
    CloseButton->setY(isTwiced ? -233.2f : -337.46f);
}

void ShowResultPop::PlayReword() {
    video.play("ShowTwice", [this] { RewordCallback(); });
}

void ShowResultPop::RewordCallback() {
    StatusManager& status = StatusManager::Instance();
    // Pays the single amount before doubling it for display. With a bonus of 500 and a base of
    // 200, money grows by 500, and the window then shows 800 added and 1000 in total.
    status.setMoney(status.money() + bonusResult);
    bonusResult *= 2;
    AddMoneyText->setText(ui::moneyText(bonusResult - baseMoney));
    TotalMoneyText->setText(ui::moneyText(bonusResult));
    setTwiced(true);
}

void ShowResultPop::OnShareButton() {
    sharePop->SetResult(resultType);
    sharePop->ShowWindow();
}

} // namespace kelp
