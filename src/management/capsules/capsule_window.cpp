/*
 * Runs what the two capsule machines share: wiring, opening and closing, the tabs, the ticket
 * display and the sounds that animations ask for. A press on either play button goes to the
 * machine of the chosen tab, and a play that starts sets isPlaying. From then on onStep drives
 * that machine until the flag is cleared. Switching tabs is refused meanwhile, because isDispMini
 * also tells onStep which play is running.
 */
#include "management/capsules/capsule_window.h"

#include "ads/ticket_pop.h"
#include "data/status_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "floor/stage1.h"
#include "frame/sound_manager.h"
#include "main_tank/big_tank.h"
#include "main_tank/locked_hint_pop.h"
#include "main_tank/show/curtain.h"
#include "management/capsules/new_animal_stage.h"
#include "management/capsules/share_pop.h"

namespace kelp {

void GachaPop::setUp() {
    bindButton(PlayButton, &GachaPop::OnPlayButton);
    // Both buttons share one handler, which picks the machine by isDispMini.
    bindButton(PlayButton_DX, &GachaPop::OnPlayButton);
    bindClick(this, MiniGacha_Click, &GachaPop::OnTouchMiniGacha);
    bindClick(this, DxGacha_Click, &GachaPop::OnTouchDxGacha);
    bindClick(this, ChicketGetButton, &GachaPop::OnChicketGetButton);
    bindClick(this, DetailButton, &GachaPop::OnDetailButton);
    bindClick(this, ShareButton, &GachaPop::OnShareButton);
    bindClick(this, NewPop_CloseButton, &GachaPop::OnNewPop_CloseButton);
    bindClick(this, NewPop_ShareButton, &GachaPop::OnNewPop_ShareButton);

    ssRoot_Mini->keyReached.subscribe(this, &GachaPop::callbackUserData_Mini);
    ssRoot_DX->keyReached.subscribe(this, &GachaPop::callbackUserData_Mini);
    ssRoot_DX_New2->keyReached.subscribe(this, &GachaPop::callbackUserData_DX_New2);
    sharePop->StartClosed.subscribe(this, &GachaPop::SharePopCloseListener);
    chicketADPop->StartClosed.subscribe(this, &GachaPop::OnChicketADPopClose);

    // Read once here. While this grey face is shown, startDxPlay refuses to play.
    PlayButton_DX_UnSelImg->setShown(!StatusManager::Instance().isBigTankEnable);
}

// ---- Opening and closing

void GachaPop::onOpening() {
    isFirstGet = false;
    PopItems->show();
    // This sets isMiniEmpty, which restMachines and DispChange read, so it comes before them.
    RefleshMiniGacha();
    showDxLock();
    restMachines();
    DX_Hontai_Anime_New2->node().hide();
    NewPop->hide();
    MiniResultObj->hide();
    for (const Handle<Node>& faded : {Mini_ExpImg, DX_ExpImg, ChicketCounter})
        faded->setAlpha(1.0f);
    ssRoot_Mini->rewind();
    UpperUI->hide();
    DispChange(true);
    RefreshDX();
}

void GachaPop::showDxLock() {
    // The answer is kept once found, so the tints below never have to be taken back.
    if (!isDXable)
        isDXable = StatusManager::Instance().isBigTankEnable;
    DX_ExpImg_Def->setShown(*isDXable);
    DX_ExpImg_Unrel->setShown(!*isDXable);
    DX_Hontai_Unrel->setShown(!*isDXable);
    if (!*isDXable) {
        DX_Hontai->setTint({0.3f, 0.3f, 0.4f, 1.0f});
        DX_ExpImg->setTint({0.5f, 0.5f, 0.6f, 1.0f});
    }
}

void GachaPop::restMachines() {
    Hontai->show();
    Hontai_Anime->hide();
    Hontai_Wait->setShown(isMiniEmpty);
    Hontai_WaitAnime->hide();
    // Without this, stepCoolDown would still wait for the end of an animation that has just been
    // hidden.
    isWaitPlay = false;
    DX_Hontai->show();
    DX_Hontai_Anime->hide();
}

void GachaPop::OnCloseButton() {
    // A running play still needs `isFirstGet`, for the tutorial and the completion message.
    if (!isPlaying && std::exchange(isFirstGet, false)) {
        bigTankManager->RefleshFishes();
        curtainAnime->StartOpenAnime();
    }
    PopWindow::OnCloseButton();
}

void GachaPop::CloseWindow() {
    if (!isPlaying)
        PopWindow::CloseWindow();
}

void GachaPop::onClosing() {
    restMachines();
    const StatusManager& sm = StatusManager::Instance();
    // Only a new animal won since the opening can bring up the completion message. A theme or a
    // duplicate does not.
    if (isFirstGet && sm.IsCompleted() && sm.CompFlg() != 3)
        stg1Obj->ShowCompPop();
    UpperUI->show();
}

// ---- The tabs

void GachaPop::OnTouchMiniGacha() {
    if (!isPlaying)
        DispChange(true);
}

void GachaPop::OnTouchDxGacha() {
    if (isPlaying)
        return;
    // An undecided value is not equal to false and would open the tab, but onOpening has settled
    // it through showDxLock.
    if (isDXable == false) {
        unrelPop->SetType(false);
        unrelPop->ShowWindow();
    } else {
        DispChange(false);
    }
}

void GachaPop::DispChange(bool toMini) {
    isDispMini = toMini;
    MiniGachaDisplay->setShown(toMini);
    DxGachaDisplay->setShown(!toMini);
    SelectFrame->setX(toMini ? -130.0f : 130.0f);
    Arrow->setX(toMini ? -137.7f : 134.41f);
    MiniOnOffImg[0]->setShown(!toMini);
    MiniOnOffImg[1]->setShown(toMini);
    DxOnOffImg[0]->setShown(toMini);
    DxOnOffImg[1]->setShown(!toMini);
    MiniItems->setY(toMini ? -5.0f : 5.0f);
    DxItems->setY(toMini ? 5.0f : -5.0f);

    // An empty mini machine shows its cool-down on its own tab and a short text on the other. With
    // plays left, both are hidden.
    MiniGacha_WaitUI->setShown(toMini && isMiniEmpty);
    MiniGacha_ExpText->setShown(!toMini && isMiniEmpty);
    UnlockCount->setShown(!toMini);
    PlayButton->setShown(toMini);
    // This reads isDispMini, so the new tab must be stored first.
    offerPlayOrTickets();
}

// ---- Playing

void GachaPop::OnPlayButton() {
    if (isPlaying)
        return;
    if (isDispMini)
        startMiniPlay();
    else
        startDxPlay();
}

void GachaPop::onStep() {
    // The cool-down runs on with either tab chosen, and during a play.
    stepCoolDown();
    if (!isPlaying)
        return;
    if (isDispMini)
        stepMiniPlay();
    else
        stepDxPlay();
}

// It stays away until the window is opened again.
void GachaPop::dismissExplanation(Node& explanation) {
    // Only a picture at full alpha starts to fade, so further presses do not start the fade again.
    if (explanation.alpha() == 1.0f)
        play(fade(explanation, 0.0f, 0.3f));
}

// An animation asks for a sound with a key such as "playSE(GachaSE1)".
void GachaPop::callbackUserData_Mini(const std::string& text) {
    if (text.find("playSE(") == std::string::npos)
        return;
    // For "playSE(GachaSE1)" the name starts at 7 and the closing bracket is at 15, which leaves
    // the 8 characters of "GachaSE1". Without a closing bracket, the rest of the text is taken.
    const std::size_t start = text.find('(') + 1;
    playSE(text.substr(start, text.find(')') - start));
}

void GachaPop::callbackUserData_DX_New2(const std::string& text) {
    // Keys that carry the stage's colourKey stop here, and others are handled as on the other
    // machines.
    if (text.find(NewAnimalStage::colourKey) == std::string::npos)
        callbackUserData_Mini(text);
}

// ---- Tickets

void GachaPop::showTicketCount() {
    const std::int64_t tickets = StatusManager::Instance().chicket();
    // A count of 99 is written out, and 100 becomes "99+".
    const std::string count = tickets < 100 ? std::to_string(tickets) : "99+";
    ChicketCount_CountText->setText(count);
    ChicketCountText->setText("×" + count);
}

void GachaPop::offerPlayOrTickets() {
    // On the DX tab exactly one of the two buttons is shown, and on the mini tab neither.
    const bool hasTicket = StatusManager::Instance().chicket() > 0;
    PlayButton_DX->setShown(!isDispMini && hasTicket);
    ChicketGetButton->setShown(!isDispMini && !hasTicket);
}

void GachaPop::OnChicketGetButton() {
    if (!isPlaying)
        chicketADPop->ShowWindow();
}

void GachaPop::OnChicketADPopClose() {
    // The stock of tickets may have changed while the pop was open, so both the buttons and the
    // counts are read anew.
    offerPlayOrTickets();
    showTicketCount();
}

} // namespace kelp
