/*
 * Runs the opening story, in which a guide talks the player into becoming director and then shows
 * the first visitor. The base classes write out the lines and move on at a tap, while this class
 * reacts to certain line numbers with pictures, sounds, the answer buttons and the arrow. At the
 * visitor's line it hands over to the floor, and the story goes on when FirstHitoWatched and
 * TankMoneyTaped are called. Closing it marks the tutorial's progress and gives the floor back.
 */
#include "presentation/opening_pop.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/stage1.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "frame/sound_manager.h"

namespace kelp {

namespace {

// The position of a line is its number in the constants below, so adding or removing one means
// shifting those after it.
constexpr std::string_view lines[] = {
    "Welcome to the World of Quillory!",
    "This is our newly built aquarium.",
    "Everyone is really looking forward to today's grand opening.",
    "Or at least, they were...",
    "The aquarium director suddenly vanished, you see.",
    "Which leads me to you.",
    "Yes, you! You've got the face of a director if ever I saw one.",
    "So what do you say? Do you think you could take on the role?",
    "Thank you so much! I had a feeling I could count on you.",
    "Well, I know it's all a bit sudden, but let me tell you about the job. ",
    "We'd love for you to work as the director to really bring this place to life.",
    "Please help make this aquarium a hit!",
    "In order for this place to succeed, it'll need a few things.",
    "You'll need to fish for new animals to put in the tanks.",
    "As well as caring for them and leveling them up to bring out their best.",
    "You'll also need to upgrade the tanks and develop souvenirs. ",
    "Don't forget to make sure our visitors leave with a smile.",
    "It's a lot of work, but that's the path to success!",
    "There's only one animal here now... ",
    "But that's all about to change!",
    "Oh! A visitor!",
    "...",
    "Well, would you look at that? It seems he enjoyed his time here.",
    "You can check the aquarium's sales here.",
    "Once we're done here, you can also level up animals and go fishing. ",
    "Do all you can to make sure this aquarium succeeds!",
    "I'm counting on you!",
};

// The lines at which something happens.
namespace line {
constexpr int vanished = 4;
constexpr int question = 7;
constexpr int thanks = 8;
// Each line from the first of these to the last has the next picture.
constexpr int firstDuty = 13;
constexpr int onlyAnimal = 18;
constexpr int aboutToChange = 19;
constexpr int visitor = 20;
constexpr int watching = 21;
constexpr int sales = 23;
constexpr int levelling = 24;
constexpr int farewell = 26;
} // namespace line

constexpr int firstDutyPicture = 2;

} // namespace

OpeningPop::OpeningPop() : ArrowMessagePop(lines, 0.02f, 0.4f) {}

void OpeningPop::setUp() {
    MessagePop::setUp();
    bindClick(this, Yes1Button, &OpeningPop::OnYesButton);
    bindClick(this, Yes2Button, &OpeningPop::OnYesButton);
}

void OpeningPop::onOpening() {
    YesButtons->hide();
    SetImage(0);
}

void OpeningPop::onStep() {
    MessagePop::onStep();
    if (textIndex == line::levelling && messageState == MessageState::Pausing)
        st1Obj->tc->tanks.at(0)->uiDisableType = 1;
    // The HUD moves when the window is resized.
    Arrow->setPosition({2.56f, st1Obj->UpperUI->y() + 410.0f});

    if (tankTimer) {
        *tankTimer += frameSeconds;
        if (*tankTimer >= 7.0f) {
            tankTimer.reset();
            // The exchange clears the pending mark as it reads it, so the story moves on once.
            // Without a pending tap the timer just runs out after seven seconds.
            if (std::exchange(isTankTapPending, false))
                nextLine();
        }
    }
}

void OpeningPop::onCue(int index) {
    if (index == line::vanished) {
        playSE("OPSE1");
        SetImage(1);
    } else if (index == line::thanks) {
        playSE("OPSE2");
        SetImage(0);
    } else if (index >= line::firstDuty && index <= line::onlyAnimal) {
        SetChangeImage(firstDutyPicture + index - line::firstDuty);
    } else if (index == line::aboutToChange) {
        // The bubble belongs to the last picture, which the line before this one has brought up.
        Image8Serif->show();
    } else if (index == line::sales) {
        SetArrowDispAnime(true);
    } else if (index == line::farewell) {
        SetArrowHideAnime(true);
    }
}

// The question waits for an answer button, so the box shows no tap mark then.
void OpeningPop::EnableTap(bool isTapAreaEnable) {
    // The story can't go past the question by a tap, as the tap area is not enabled here. It
    // resumes once the buttons have faded out.
    if (textIndex == line::question)
        SetYesButtonAnime(true);
    else
        MessagePop::EnableTap(isTapAreaEnable);
}

void OpeningPop::OnTapArea() {
    if (textIndex == line::watching && !isFirstHitoWatched) {
        // Until the first visitor has been watched, a tap starts the same line again instead of
        // moving on.
        InitMessageText(line::watching);
    } else if (textIndex == line::visitor) {
        st1Obj->ShowTutorialType1();
        // Keeps a second tap from starting the floor's part again.
        TapArea->hide();
    } else {
        MessagePop::OnTapArea();
    }
}

void OpeningPop::onClosing() {
    st1Obj->ShowNormal();
    StatusManager::Instance().setTutorialFlg(1);
    ArrowMessagePop::onClosing();
}

// ---- Pictures and the answer

void OpeningPop::SetImage(int index) {
    // Shows the picture at `index` and hides the others. An index outside the list hides them all.
    for (int i = 0; const Handle<Node>& image : Images)
        image->setShown(i++ == index);
}

void OpeningPop::SetChangeImage(int index) {
    Sequence(*this)
        .append(fade(ImageCG, 0.0f, 0.25f).linear())
        .call([this, index] { SetImage(index); })
        .append(fade(ImageCG, 1.0f, 0.25f).linear());
}

void OpeningPop::SetYesButtonAnime(bool toShow) {
    // Stops a fade that is still running, which would otherwise work against the new one.
    killTweens(YesButtons);
    if (toShow) {
        YesButtons->show();
        play(fade(YesButtons, 1.0f, 0.25f).from(0.0f).linear());
        return;
    }
    play(fade(YesButtons, 0.0f, 0.25f).linear()).onComplete([this] {
        YesButtons->hide();
        // Hiding the buttons is what carries the story on, and it waits for the fade to end.
        InitMessageText(line::thanks);
    });
}

void OpeningPop::OnYesButton() {
    // Both buttons lead here, and only the first tap counts. A second would start the fade again
    // and put off the thanks.
    if (std::exchange(tapedYesButton, true))
        return;
    playSE("OPSE3");
    SetYesButtonAnime(false);
}

// ---- On the floor

void OpeningPop::SetMessageYBottom() {
    Message->setY(-333.0f);
    Message->hide();
    BG->hide();
    ImageSet->hide();
    // Emptied so that the old line doesn't reappear when the box fades in again.
    MessageText->setText("");
}

// A `stat` of 0 brings the message box back and lets money move again. Any other value continues
// the story and lifts the block on taps in OnTapArea.
void OpeningPop::FirstHitoWatched(int stat) {
    if (stat == 0) {
        TapMark->hide();
        Message->show();
        // The next line waits until the box is fully visible.
        play(fade(Message, 1.0f, 0.25f).from(0.0f).linear()).onComplete([this] { nextLine(); });
        StatusManager::Instance().SetStopMoneyFlg(false);
    } else {
        nextLine();
        isFirstHitoWatched = true;
    }
}

void OpeningPop::TankMoneyTaped() {
    nextLine();
    // Unsubscribes after the first call, so later taps on the tank's money don't push the story
    // further.
    st1Obj->tc->tanks.at(0)->MoneyTaped.unsubscribe(this, &OpeningPop::TankMoneyTaped);
    SetArrowHideAnime(false);
}

} // namespace kelp
