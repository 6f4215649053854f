/*
 * Runs the two talks around the DX capsule machine: one leads the player to the capsule button,
 * the other to the shows. Both hand their lines and typing pace to ArrowMessagePop, and the
 * overrides here react to its opening, cues and closing. The first ends through OnGachImg on its
 * last line, while the second fades its message in before it starts the text.
 */
#include "management/capsules/tutorials.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/click_manager.h"
#include "main_tank/big_tank.h"
#include "management/capsules/capsule_window.h"

namespace kelp {

namespace {

constexpr std::array<std::string_view, 3> machineLines{
    "Now that the main tank is ready, you can use the DX Capsule machine.",
    "The DX Capsule machine is used to acquire animals for the main tank.",
    "Let's try our luck now!",
};

constexpr std::array<std::string_view, 3> showLines{
    "Congratulations! What an adorable addition to the aquarium.",
    "You can now use the main tank to put on shows and boost sales!",
    "Make sure to give it a try, OK?",
};

// Both tutorials type at this pace.
constexpr float secondsPerCharacter = 0.02f;
constexpr float pause = 0.4f;

} // namespace

// ---- The DX machine

GachaTutorialPop::GachaTutorialPop() : ArrowMessagePop(machineLines, secondsPerCharacter, pause) {}

void GachaTutorialPop::setUp() {
    ArrowMessagePop::setUp();
    bindButton(GachImg, &GachaTutorialPop::OnGachImg);
}

// The HUD moves when the window is resized, and the pop may wait long for its tap.
void GachaTutorialPop::onStep() {
    ArrowMessagePop::onStep();
    GachImg->setWorldPosition(GachaButton->worldPosition());
}

// On the last line, index 2 of 3, the general tap area stays off whatever is asked, so a tap
// beside the capsule does not end the talk.
void GachaTutorialPop::EnableTap(bool isTapAreaEnable) {
    ArrowMessagePop::EnableTap(isTapAreaEnable && !isOnLastLine());
}

void GachaTutorialPop::OnGachImg() {
    // Taps on the copy do nothing before the last line, or while that line is not yet waiting for
    // a tap.
    if (!isOnLastLine() || messageState != MessageState::WaitingForTap)
        return;
    CloseWindow();
    // The real button gets the click first; DispChange(false) then turns the opened window to the
    // DX machine.
    GachaButton->get<MyClick>().send(MouseEventType::CLICK);
    gachaPop->DispChange(false);
}

void GachaTutorialPop::onOpening() {
    GachImg->setWorldPosition(GachaButton->worldPosition());
    GachImg->hide();
}

void GachaTutorialPop::onOpened() {
    MessagePop::onOpened();
    GachImg->show();
}

// The arrow stays to the last line, which asks for the tap on the capsule.
void GachaTutorialPop::onCue(int index) {
    if (index == 0)
        SetArrowDispAnime(false);
}

void GachaTutorialPop::onClosing() {
    ArrowMessagePop::onClosing();
    StatusManager::Instance().SetDXGachaTutorialFlg(1);
}

// ---- The show

GachaTutorial2Pop::GachaTutorial2Pop() : ArrowMessagePop(showLines, secondsPerCharacter, pause) {
    // The curtain opens on the animal meanwhile.
    openingDelay = 3.0f;
}

void GachaTutorial2Pop::onOpening() {
    // Stays hidden until SetMessageShow. With openingDelay at 3 seconds, the call below falls at
    // 3.35.
    Message_->hide();
    Sequence(*Pop).callAt(openingDelay + 0.35f, [this] { btMnger->SetGachaTutorialPosition(); });
}

void GachaTutorial2Pop::onOpened() {
    // The text starts 0.7 seconds from here: 0.5 of waiting, then 0.2 of fade.
    Sequence(*Pop).callAt(0.5f, [this] { SetMessageShow(); });
}

void GachaTutorial2Pop::SetMessageShow() {
    Message_->show();
    play(fade(Message_, 1.0f, 0.2f).from(0.0f).linear()).onComplete([this] { InitMessageText(0); });
}

void GachaTutorial2Pop::onCue(int index) {
    if (index != 1)
        return;
    spotlight->setWorldPosition(showSign->worldPosition());
    cutOut->show();
    SetArrowDispAnime(false);
}

} // namespace kelp
