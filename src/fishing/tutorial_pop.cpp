/*
 * Drives the guide's talk on the first visit, and the small notice that can end the tutorial. A
 * block starts at `textIndex`, and taps lead from line to line until one listed in `blockEnds`,
 * where the progress flag may move and the window closes. On the way, onCue changes the pictures
 * beside the words. A request to open during the closing fade is held until onClosed. SetPage is a
 * separate path that shows the cast's pictures page by page.
 */
#include "fishing/tutorial_pop.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/sound_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelp {

namespace {

using namespace fishing_tutorial;

constexpr float pictureFade = 0.25f;

// The positions matter: `blockEnds`, the cases of onCue and the header's SetTextIndex methods all
// refer to them by number. A line added or removed in the middle means adjusting all of these.
constexpr auto lines = std::to_array<std::string_view>({
    "Director, this is your first time fishing, right?",
    "There must be so many animals that you're seeing for the first time. ",
    "Well, let's get started. ",
    "Oh, I haven't actually told you how to fish, have I?",
    "Firstly, you're going to need some rods. ",
    "Since this is a special occasion, I'll provide them today. ",
    "In fact, I'll even give you a special kind. Here you are: 3 Golden Rods.",
    "Golden Rods are rarer than regular rods and can catch more!",
    "Once you've selected your rod, hold the Cast button to start.",
    "Tap and hold to lower your lure.",
    "Release to bring it back up.",
    "Aim for the center, where it looks like you'll hook the most fish.",
    // 12: a miss
    "It looks like you didn't catch anything this time. ",
    "But this one is on me. Try one more time!",
    // 14: a catch
    "Wonderful! You caught something.",
    // 15: a new level
    "It looks like your Fishing Level went up.",
    "The higher your Fishing Level, the easier it is to catch things!",
    "You'll also notice more animals coming out. ",
    "If a new spot ever gives you trouble, try leveling up at one you already know. ",
    // 19: the closing words
    "When you're done, just tap the Finish button.",
    "Enjoy your time out here on the ocean!",
});

// The last line of a block and the progress it records. Without a step the flag stays, as after a
// miss, so that block can be heard again before the first catch.
struct BlockEnd {
    int line;
    std::optional<int> step;
};
constexpr std::array<BlockEnd, 5> blockEnds{
    {{11, introductionSeen}, {13, std::nullopt}, {14, firstCatchMade}, {18, levelExplained}, {20, tutorialDone}}};

constexpr std::array captions{
    "",
    "タップしている間釣り針が下がります",
    "手を離すと釣り針を巻き上げます\n(途中で下げることはできません)",
    "釣り針が生き物の口に\n当たればヒット！",
    "",
    "終わりたいときは終了ボタンを押してください",
};

} // namespace

// Shows one picture and hides the rest; an index that matches none hides them all.
void TutorialPictures::SetImage(int index) const {
    for (int i = 0; const Handle<Node>& image : Images)
        image->setShown(i++ == index);
}

void TutorialPictures::ShowImage() const {
    ImageBase->show();
    play(fade(ImageBase, 1.0f, pictureFade).from(0.0f).linear());
}

// Swaps the picture while the group is invisible: 0.25 seconds out, the change, 0.25 seconds in.
// The frame itself stays. The callback uses `this`, so the object must outlive the fade.
void TutorialPictures::SetChangeImage(int index) const {
    Sequence(*ImageCG)
        .append(fade(ImageCG, 0.0f, pictureFade).linear())
        .call([this, index] { SetImage(index); })
        .append(fade(ImageCG, 1.0f, pictureFade).linear());
}

void TutorialPictures::HideImage() const {
    play(fade(ImageBase, 0.0f, pictureFade).linear()).onComplete([base = ImageBase] { base->hide(); });
}

FishingTutorialPop::FishingTutorialPop() : MessagePop(lines, 0.02f, 0.4f) {
    textIndex = 0;
    openingDelay = 1.0f;
    closeSound = {};
}

void FishingTutorialPop::setUp() {
    MessagePop::setUp();
    // The limits keep the page between 1 and the number of pictures, so a tap at either end stays
    // on the same page.
    bindButton(LeftButton, [this] { SetPage(std::max(curPage - 1, 1)); });
    bindButton(RightButton, [this] { SetPage(std::min(curPage + 1, maxPage())); });
}

void FishingTutorialPop::ShowWindow() {
    logDebug("ShowWindow");
    if (isClosing)
        isNextBlockWaiting = true;
    else
        MessagePop::ShowWindow();
}

void FishingTutorialPop::onCue(int index) {
    switch (index) {
    case 6:
        playSE("FstageSE");
        rodPictures.SetImage(0);
        rodPictures.ShowImage();
        break;
    case 8: rodPictures.SetChangeImage(1); break;
    case 9:
        rodPictures.HideImage();
        castPictures.SetImage(2);
        castPictures.ShowImage();
        break;
    case 10: castPictures.SetChangeImage(3); break;
    case 11: castPictures.HideImage(); break;
    default: break;
    }
}

void FishingTutorialPop::OnTapArea() {
    const auto end = std::ranges::find(blockEnds, textIndex, &BlockEnd::line);
    if (end == blockEnds.end()) {
        InitMessageText(textIndex + 1);
        return;
    }
    // Recorded before closing, because the scene goes on as soon as the closing starts and should
    // find the new step.
    if (end->step)
        StatusManager::Instance().SetFishingTutorialFlg(*end->step);
    CloseWindow();
}

void FishingTutorialPop::onClosing() {
    isClosing = true;
    UICover->hide();
    SoundManager::Instance().stopSEAll();
}

void FishingTutorialPop::onClosed() {
    // Cleared first, or ShowWindow would merely queue the request again. The exchange resets the
    // waiting flag before the call, so one request opens one block.
    isClosing = false;
    if (std::exchange(isNextBlockWaiting, false))
        ShowWindow();
}

void FishingTutorialPop::SetPage(int page) {
    curPage = page;
    // Pages count from 1 but the lists from 0. With six pictures, page 6 is index 5, which swaps
    // the right button and page number for the close button.
    const int index = page - 1;
    const bool isLast = page == maxPage();
    PageNumText->setText(fmt::format("{}/{}", page, maxPage()));
    castPictures.SetImage(index);
    for (int i = 0; const Handle<Node>& subText : SubTexts) {
        if (subText)
            subText->setShown(i == index);
        ++i;
    }
    Line->setShown(page > 1);
    // The line's height depends on whether this page has a sub text. `SubTexts` needs an entry for
    // the page even when it is null, since `at` throws past the end.
    Line->setY(SubTexts.at(index) ? -8.4f : -171.51f);
    ExpText->node().setShown(page > 1);
    ExpText->setText(captions.at(index));
    LeftButton->setShown(page > 1);
    RightButton->setShown(!isLast);
    PageObj->setShown(!isLast);
    CloseButton->setShown(isLast);
}

void FishingHintPop::ShowWindow() {
    if (!beginOpening())
        return;
    // The base's ShowWindow is not called here, so this override ends the opening state itself.
    play(fade(Pop, 1.0f, 0.4f).from(0.0f)).onComplete([this] { isPopAnimationNow = false; });
    playSE("NoticeSE");
}

void FishingHintPop::onClosing() {
    StatusManager::Instance().SetFishingTutorialFlg(tutorialDone);
}

} // namespace kelp
