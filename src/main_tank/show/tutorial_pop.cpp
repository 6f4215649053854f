/*
 * Pages through the messages and pictures, with curPageNo as the state that the display methods
 * read. Opening sets everything at once, while SetPage updates the controls immediately and
 * cross-fades the rest. The close button appears on the last page, and OnCloseButton records the
 * tutorial as seen.
 */
#include "main_tank/show/tutorial_pop.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/sound_manager.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr std::array<const char*, ShowTutorialPop::maxPageNo> messages{
    "Visitors satisfied by the show will increase the aquarium's overall sales!",
    "Simply tap the hearts to get the crowd going. Don't forget the rainbow ones!",
    "The more lively the show, the bigger the boost in sales.",
    "Tap all the hearts you can to win over the crowd!",
};

// Fades `part` out, changes it and fades it in again.
void addChange(Sequence& sequence, const Handle<Node>& part, std::function<void()> change) {
    // Times count from the sequence's start, so picture and text added one after the other still
    // fade together. The change happens at 0.25 seconds, when the part is invisible.
    sequence.at(0.0f, fade(part, 0.0f, 0.25f).linear().onComplete(std::move(change)))
        .at(0.25f, fade(part, 1.0f, 0.25f).linear());
}

} // namespace

void ShowTutorialPop::setUp() {
    // The curtain closes meanwhile.
    openingDelay = 2.0f;
    bindButton(LeftButton, [this] { SetPage(curPageNo - 1); });
    bindButton(RightButton, [this] { SetPage(curPageNo + 1); });
}

void ShowTutorialPop::onOpening() {
    curPageNo = 1;
    showPageControls();
    SetChangeImage();
    showMessage();
    // Waits out the opening delay, so the sound comes with the window and not with the curtain.
    callAfter(*this, openingDelay + 0.05f, [] { playSE("NoticeSE"); });
}

void ShowTutorialPop::OnCloseButton() {
    // StartShow reads this flag and skips the tutorial from then on.
    StatusManager::Instance().SetShowTutorialFlg(1);
    CloseWindow();
}

void ShowTutorialPop::SetPage(int page) {
    // Taps during a fade are dropped, because the pending changes read curPageNo when they run.
    if (sequence.isPlaying() || page < 1 || page > maxPageNo)
        return;
    curPageNo = page;
    showPageControls();
    SetChangePage();
}

void ShowTutorialPop::showPageControls() {
    const bool isLast = curPageNo == maxPageNo;
    PageNoText->setText(std::to_string(curPageNo));
    LeftButton->setShown(curPageNo > 1);
    RightButton->setShown(!isLast);
    PageItem->setShown(!isLast);
    CloseButton->setShown(isLast);
}

void ShowTutorialPop::SetChangePage() {
    sequence = Sequence(*this);
    // Between pages 3 and 4 the picture stays the same, so the text fades alone.
    if (!pageImage()->isShown())
        addChange(sequence, ImageCG, [this] { SetChangeImage(); });
    addChange(sequence, MessageText->node(), [this] { showMessage(); });
}

void ShowTutorialPop::SetChangeImage() {
    for (const Handle<Node>& image : Images)
        image->setShown(image == pageImage());
}

void ShowTutorialPop::showMessage() {
    MessageText->setText(messages.at(static_cast<std::size_t>(curPageNo - 1)));
}

const Handle<Node>& ShowTutorialPop::pageImage() const {
    // Page 4 is capped to 3 and gives index 2, the same as page 3.
    return Images.at(std::min(static_cast<std::size_t>(curPageNo), Images.size()) - 1);
}

} // namespace kelp
