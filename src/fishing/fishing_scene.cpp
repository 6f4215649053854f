/*
 * Binds the scene's controls, sets up a visit, advances it each frame, and handles the way out and
 * the share picture. onWake attaches the handlers; onFirstFrame loads what the visit starts from
 * and subscribes to the field and the pops. From then on presses change the shared stat, while
 * onStep moves the rod clock, the cast and the bus clock forward. Back is heeded between casts,
 * and its effect depends on whether a cast has been finished. The share picture is taken once and
 * kept for later openings.
 */
#include "fishing/fishing_scene.h"

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "fishing/fishing_field.h"
#include "fishing/found_object_pop.h"
#include "fishing/level_item.h"
#include "fishing/result_pop.h"
#include "fishing/share_pops.h"
#include "fishing/stage_card.h"
#include "fishing/tutorial_pop.h"
#include "floor/bus_pop.h"
#include "frame/click_bindings.h"
#include "frame/click_manager.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {

constexpr int sharePictureWidth = 372;
constexpr int sharePictureHeight = 336;

} // namespace

void FishingScene::onWake() {
    bindClick(this, BackButton, &FishingScene::OnBackButtonClick);
    bindClick(this, LeftButton, [this] { turnPage(-1); });
    bindClick(this, RightButton, [this] { turnPage(1); });
    bindClick(this, BusButton, &FishingScene::OnBusButton);
    bindClick(this, FoundFishButton, &FishingScene::OnFoundFishButton);
    bindClick(this, RodSel_LButton, &FishingScene::OnRodArrow);
    bindClick(this, RodSel_RButton, &FishingScene::OnRodArrow);
    // Each handler keeps its own copy of the index. stageOfCard adds the current page at the
    // moment of the click, so turning pages needs no new bindings.
    for (int index = 0; const Handle<FStageItem>& card : StageItemList)
        bindClick(this, card->node().at("ClickArea"), [this, key = index++] { OnStageItemClick(key); });

    // Both controls share one release handler. The main button can also begin a cast, whereas the
    // tap area, shown once a cast has begun, just lowers the hook.
    bindHold(PlayUI_MainButton, [this] { OnMainButtonDown(); }, [this] { OnMainButtonUp(); });
    bindHold(PlayUI_TapArea, [this] { OnTapAreaDown(); }, [this] { OnMainButtonUp(); });
    bindHold(PlayUI_LeftButton, [this] { fm->SetBotMoveAnime2(true); }, [this] { fm->StopBoatMoveAnime(); });
    bindHold(PlayUI_RightButton, [this] { fm->SetBotMoveAnime2(false); }, [this] { fm->StopBoatMoveAnime(); });
    // Unlike a hold, this ends as soon as the finger slides off.
    bindTouch(this, MouseEventType::MOUSE_DOWN, PlayUI_RankButton, [this] { fm->SetRankDisp(true); });
    for (const MouseEventType type : {MouseEventType::MOUSE_UP, MouseEventType::MOUSE_OUT})
        bindTouch(this, type, PlayUI_RankButton, [this] { fm->SetRankDisp(false); });

    // The arrows change the bonus alone; the field takes it over when FLevelD is clicked.
    bindClick(this, FLevelR, [this] { setAddLevel(addLevel + 1); });
    bindClick(this, FLevelL, [this] { setAddLevel(std::max(addLevel - 1, 0)); });
    bindClick(this, FLevelD, &FishingScene::applyLevelToField);
    for (int index = 0; const Handle<Node>& button : TestButtons)
        bindClick(this, button, [this, key = index++] { OnTestButton(key); });
}

// A finger that has slid off the control still holds it, and lets go wherever it is lifted.
void FishingScene::bindHold(const Handle<Node>& control, std::function<void()> down, std::function<void()> up) {
    bindTouch(this, MouseEventType::MOUSE_DOWN, control, std::move(down));
    // Copied rather than moved, because the binding below needs it again.
    bindTouch(this, MouseEventType::MOUSE_UP, control, up);
    bindTouch(this, MouseEventType::MOUSE_OUT, control, [up] {
        if (input().wasReleased())
            up();
    });
}

void FishingScene::onFirstFrame() {
    SoundManager::Instance().loadAllPacks();
    MyClickManager::setDisableMeido(BackButton, 0.6f);
    setUpRods();
    fishingLevelItem->SetType(false);
    FishingLevel = StatusManager::Instance().FishingLevel();
    Pro::Instance().FishingFishCount = 0;
    refreshBus();
    busPop->Closed.subscribe(this, &FishingScene::refreshBus);
    openFirstPage();

    // The rod is paid for when the field reports its use, not when the button is pressed.
    fm->RodUsed.subscribe(this, &FishingScene::DecrementRodCnt);
    objeGetPop->Closed.subscribe(this, &FishingScene::ObjeGetPopClosed);
    fishingTutorialPop->StartClosed.subscribe(this, &FishingScene::FishingTutorialStartClosing);
    fishingHintPop->StartClosed.subscribe(this, &FishingScene::FishingHintStartClosing);
    resultSharePop->StartClosed.subscribe(this, &FishingScene::ADStart_ResultPop);
}

void FishingScene::StageSetup() {
    logDebug("fishing scene start");
    SoundManager& sound = SoundManager::Instance();
    sound.playFadeBGM("BGM_4", 0.5f);
    sound.volumeBGM.vol = 1.0f;
}

void FishingScene::onStep() {
    stepRodTimer();
    stepCast();
    stepBusTimer();
}

// ---- Leaving

void FishingScene::OnBackButtonClick() {
    if (isChangingType || stat != FISHING_STAT::PRE_START)
        return;
    // After a finished cast Back leads to the results, whichever view is open. Moving stat off
    // PRE_START makes further presses stop at the check above.
    if (fishingCnt > 0) {
        ShowResultPop();
        StatusManager::Instance()._save("fishing end");
        stat = FISHING_STAT::POST_FINISH;
    } else if (isStageSelect) {
        SoundManager::Instance().stopFadeBGM(1.0f);
        stageController->ToPlay();
    } else {
        changeViewBehindBlack();
    }
}

void FishingScene::ShowResultPop() {
    play(fade(UpperUI, 0.0f, 0.5f)).onComplete([this] { UpperUI->hide(); });
    resultPop->SetSizeList(sizeList);
    resultPop->SetHitList(hitList);
    resultPop->ShowWindow();
}

void FishingScene::ADStart_ResultPop() {
    AdManager::Instance().ShowRectan(resultPopAD);
}

void FishingScene::ADStop_ResultPop() {
    AdManager::Instance().CloseRectan();
}

// ---- The share picture

void FishingScene::ShowResultSharePop() {
    // RecordFrame finishes later, and a second press before that would start another capture.
    if (isRecording)
        return;
    ADStop_ResultPop();
    // Later openings reuse the picture; by then the rod already sits under ShareObj.
    if (texture_sprite) {
        resultSharePop->ShowWindow();
        return;
    }
    isRecording = true;
    fm->FishField->hide();
    // Nothing here puts the rod or the field back, so this has to come after the last cast.
    fm->Rod->setParent(*ShareObj);
    fm->Rod->setPosition({25.0f, -78.0f});
    fm->FaceBoatRight();
    start(RecordFrame());
}

Task FishingScene::RecordFrame() {
    co_await endOfFrame();
    // The boat poses on its own sea, so the interface has to step aside for the moment.
    const auto setInterfaceAlpha = [this](float alpha) {
        stageController->UILayer->setAlpha(alpha);
        stageController->popLayer->setAlpha(alpha);
    };
    // Nothing waits between hiding the interface and restoring it, so the capture misses it
    // without a visibly blank frame on screen.
    setInterfaceAlpha(0.0f);
    texture_sprite = Sprite::fromPicture(ArCam->capture(sharePictureWidth, sharePictureHeight));
    setInterfaceAlpha(1.0f);
    resultSharePop->SetData(texture_sprite, fm->TotalFishNum());
    resultSharePop->ShowWindow();
    isRecording = false;
}

} // namespace kelp
