// The floor's buttons and the windows that they and the tanks open. None of these wait for the pop queue.

#include "floor/stage1.h"

#include "data/status_manager.h"
#include "floor/bus_pop.h"
#include "floor/collector_pop.h"
#include "floor/heart_coin_hint_pop.h"
#include "floor/idle_pop.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "floor/tank_pops.h"
#include "frame/click_bindings.h"
#include "frame/pictures.h"
#include "frame/sound_manager.h"
#include "main_tank/show/sign.h"
#include "management/accessory_book.h"
#include "management/achievements.h"
#include "management/capsules/capsule_window.h"
#include "management/collection_book.h"
#include "management/management_window.h"
#include "management/tank_pop.h"
#include "presentation/settings_pop.h"
#include "presentation/share_pops.h"
#include "presentation/tank_tutorial_pop.h"

namespace kelp {

// The lambdas look up their windows when clicked, not here. The buttons that go through
// openOverTankPop(), and the list, share and bus buttons, also close the tank window; the
// collection, clean and accessory buttons leave it as it is.
void stage1::onWake() {
    bindClick(this, GachaButton, [this] { openOverTankPop(*gachaPop); });
    bindClick(this, AchievementButton, [this] { openOverTankPop(*achievementPop); });
    bindClick(this, SettingButton, [this] { openOverTankPop(*settingPop); });
    bindClick(this, CollectionButton, [this] { collectionPop->ShowWindow(); });
    bindClick(this, CleanButton, [this] { cleanPop->ShowWindow(); });
    bindClick(this, AcceButton, [this] { accePop->ShowWindow(); });
    bindClick(this, shareButton, &stage1::OnShareButton);
    bindClick(this, BusButton, &stage1::OnBusButton);
    bindClick(this, FishingButton, &stage1::ToFishing);
    bindClick(this, ListButton, &stage1::OnListButton);
    // Asks the controller, whereas ListButton calls this class's own OpenUpGradeWindow().
    bindClick(this, ShowListButton, [this] { stageController->OpenUpGradeWindow(); });
    bindClick(this, JishaButton, [this] { stageController->callJishaWall(); });
}

void stage1::ToFishing() {
    SoundManager::Instance().stopFadeBGM(1.0f);
    stageController->ToFishing();
}

void stage1::OnBusButton() {
    // The reward is worked out at each click and handed over before the window shows, so the offer
    // follows the player's current state.
    busPop->SetMoney(StatusManager::Instance().GetRewardMoneyValue());
    openOverTankPop(*busPop);
}

void stage1::openOverTankPop(PopWindow& pop) {
    pop.ShowWindow();
    CloseTankManagePop();
}

void stage1::OnListButton() {
    OpenUpGradeWindow();
    CloseTankManagePop();
}

void stage1::OpenUpGradeWindow() {
    ugMng->ShowWindow();
}

void stage1::CloseUpGradeWindow() {
    ugMng->CloseWindow(true);
}

void stage1::OpenHouchiPop() {
    houchiPop->ShowWindow();
}

void stage1::DispTankManagePop(int tankID, Vec2 tankPos) {
    // One window serves all tanks. It is hidden before it moves, so that it doesn't jump across
    // the screen when another tank is chosen while it is open.
    tankManagePop->hideAtOnce();
    tankManagePop->node().setPosition(tankPos);
    tankManagePop->SetTankID(tankID);
    tankManagePop->ShowWindow();
}

void stage1::CloseTankManagePop() {
    tankManagePop->CloseWindow();
}

void stage1::DispTankUnreasedPop(int tankID, Vec2 tankPos) {
    // Unlike the window for open tanks, this one isn't moved while open: a second tank's request
    // is dropped until the first is closed.
    if (tankUnreleasedPop->isOpen())
        return;
    tankUnreleasedPop->node().setPosition(tankPos);
    tankUnreleasedPop->SetTankNo(tankID);
    tankUnreleasedPop->ShowWindow();
}

void stage1::ShowTankRUPop(int tankID) {
    tankRUPop->SetTankID(tankID);
    tankRUPop->ShowWindow();
}

void stage1::ShowSMoneyHintPop() {
    sMoneyHintPop->ShowWindow();
}

void stage1::ShowTutorialPop() {
    tutorialPop->SetType(TutorialPop::PopType::Arrow);
    // Points 100 units above tank 1. That tank is built even when no tank is open yet, but at()
    // throws if the container hasn't built its tanks before this call.
    tutorialPop->SetArrowInfo(tc->tanks.at(0)->node().worldPosition() + Vec2{0, 100}, {230, 200});
    tutorialPop->ShowWindow();
}

// The share pop brings back what is hidden here.
void stage1::OnShareButton() {
    // The window opens only at the end of the frame, so isRecording covers the gap in which a
    // second click would start another capture.
    if (isRecording || sharePop->isOpen())
        return;
    isRecording = true;
    UpperUI->hide();
    LowerUI->hide();
    tc->SetUIVisible(false);
    if (showItem->isOnOffer())
        showItem->ShowSign->hide();
    // The capture waits in a task because the bands hidden above must first be missing from a
    // drawn frame.
    start(RecordFrame());
    CloseTankManagePop();
}

Task stage1::RecordFrame() {
    co_await endOfFrame();
    sharePop->SetImage(takeScreenshot(), false);
    sharePop->ShowWindow();
    // Cleared only after the window has been told to show; from then on isOpen() is what turns
    // clicks away.
    isRecording = false;
}

} // namespace kelp
