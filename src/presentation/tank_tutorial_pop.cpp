#include "presentation/tank_tutorial_pop.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/stage1.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "frame/sound_manager.h"
#include "management/tank_pop.h"

namespace kelp {

namespace {

constexpr std::string_view shortMessages[] = {
    "まずは水槽をタップしてみましょう！",
    "ここでは、生き物を強化したり",
    "はーとコインを使って水槽を強化したりすることができます",
};

constexpr std::string_view tankTutorialMessages[] = {
    "まずは水槽をタップしてみましょう！",
    "ここでは、生き物を強化したり",
    "はーとコインを使って水槽を強化\nしたりすることができます",
    "一度目の強化で売上自動回収と\nなりますのでお忘れなく！",
    "説明は以上です",
    "それでは良き水族館ライフを！",
};

} // namespace

// The second argument is the index of the line whose tap opens the notices. Here it is the last of
// three, so no line follows them.
TutorialBasePop::TutorialBasePop() : TutorialBasePop(shortMessages, 2) {}

TutorialBasePop::TutorialBasePop(std::span<const std::string_view> lines, int lineBeforeNotices)
    : MessagePop(lines, 0.05f, 0.5f), noticeLine(lineBeforeNotices) {
    stopsSoundAsLineStarts = false;
}

void TutorialBasePop::setUp() {
    MessagePop::setUp();
    bindButton(Hole, &TutorialBasePop::OnHole);
    bindButton(Middle_OKButton, [this] { ChangePopType(PopType::Big, "遊び方"); });
    bindButton(Big_OKButton, &TutorialBasePop::OnBOKButton);
}

void TutorialBasePop::SetType(PopType typeIn) {
    ArrowType->setShown(typeIn == PopType::Arrow);
    Hole->setShown(typeIn == PopType::Arrow);
    MiddleType->setShown(typeIn == PopType::Middle);
    BigType->setShown(typeIn == PopType::Big);
    Title->setShown(typeIn != PopType::Arrow);
    Title->setY(typeIn == PopType::Big ? 113.53f : 0.0f);
}

void TutorialBasePop::SetArrowInfo(Vec2 centre, Vec2 size) {
    Hole->setWorldPosition(centre);
    Hole->setSize(size);
    ArrowImg->setWorldPosition(centre + Vec2{0.0f, size.y / 2});
}

void TutorialBasePop::OnHole() {
    if (messageState != MessageState::WaitingForTap)
        return;
    // The hole lies over the tap area, so after the first line it stands in for it.
    if (textIndex != 0)
        return OnTapArea();
    const TankManager& tank = *st1Obj->tc->tanks.at(0);
    // Set before the pop opens and cleared by the coin notice. onClosing clears it again, so it
    // cannot stay set if the tutorial closes before that notice.
    st1Obj->tankManagePop->isTutorial = true;
    st1Obj->DispTankManagePop(1, tank.touchArea->worldPosition() - Vec2{0.0f, tank.node().y() + 105.0f});
    // The next lines are about the tank pop, which lies under the cover.
    play(fade(BG, 0.0f, 0.25f));
    InitMessageText(1);
}

void TutorialBasePop::OnTapArea() {
    if (textIndex == 1)
        st1Obj->tankManagePop->SetDefPopTab(true);
    if (textIndex == noticeLine)
        showHeartCoinNotice();
    else if (textIndex != 0)
        MessagePop::OnTapArea();
}

void TutorialBasePop::showHeartCoinNotice() {
    Middle_Text->setText("はーとコインはお客さんが\nたまに落とします\nタップして回収しましょう！");
    TitleSubText->setText("はーとコインとは？");
    play(fade(BG, 1.0f, 0.5f));
    ChangePopType(PopType::Middle, "ハートコインとは？");
    st1Obj->tankManagePop->isTutorial = false;
    st1Obj->CloseTankManagePop();
}

void TutorialBasePop::ChangePopType(PopType nextType, std::string subTitle) {
    // Further requests are dropped until the second fade completes. The layout itself changes
    // between the fades, while PopItems is invisible.
    if (std::exchange(isPopAnimationNow, true))
        return;
    Sequence(*this)
        .append(fade(PopItems, 0.0f, 0.5f).linear())
        .call([this, nextType, subTitle = std::move(subTitle)] {
            SetType(nextType);
            TitleSubText->setText(subTitle);
            onTypeChanged(nextType);
        })
        .append(fade(PopItems, 1.0f, 0.5f).linear())
        .onComplete([this] { isPopAnimationNow = false; });
}

void TutorialBasePop::onTypeChanged(PopType type) {
    if (type == PopType::Middle)
        playSE("NoticeSE");
}

void TutorialBasePop::onClosing() {
    StatusManager::Instance().setTutorialFlg(2);
    st1Obj->tankManagePop->isTutorial = false;
    st1Obj->ShowNormal();
}

TutorialPop::TutorialPop() : TutorialBasePop(tankTutorialMessages, 3) {}

void TutorialPop::SetType(PopType typeIn) {
    TutorialBasePop::SetType(typeIn);
    if (textIndex > 0)
        Hole->hide();
}

void TutorialPop::InitMessageText(int index) {
    logDebug("InitMessageText{}", index);
    TutorialBasePop::InitMessageText(index);
}

void TutorialPop::onTypeChanged(PopType type) {
    if (type == PopType::Arrow)
        InitMessageText(textIndex + 1);
    else
        playSE("NoticeSE");
}

void TutorialPop::OnBOKButton() {
    ArrowImg->hide();
    ChangePopType(PopType::Arrow, "");
}

} // namespace kelp
