/*
 * Shows the accessories as thumbnails and routes touches on them to the detail pop. A thumbnail
 * works out its state from the stored one and the number of fish found, and raises Touched with
 * it; AccePop passes that to AcceSubPop. When the unboxing closes, its toBt decides whether the
 * book just refreshes or hands over to the redecoration window.
 */
#include "management/accessory_book.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/sound_manager.h"
#include "main_tank/show/curtain.h"
#include "management/accessory_chooser.h"
#include "management/accessory_pops.h"
#include "management/management_window.h"

namespace kelp {

namespace {
constexpr std::array columns{-246.0f, -123.0f, 0.0f, 123.0f, 246.0f};
} // namespace

// ---- A thumbnail

void AcceThumbnail::SetIndex(int indexIn) {
    // The order matters: the mark is hidden before Refresh, which may show it again for a new
    // unlock, and the colour is set after it, because Refresh determines stat.
    index = indexIn;
    icon.show(index);
    AttentionMark->hide();
    Refresh();
    icon.IconImage->setColor(accessoryColor(stat));
}

// Derives stat afresh: obtained comes from storage, otherwise the find count is compared with
// condi. With condi 10, the tenth find unlocks it. Index 0 means that no accessory has been set
// yet.
void AcceThumbnail::Refresh() {
    if (index == 0)
        return;
    StatusManager& sm = StatusManager::Instance();
    if (sm.GetAcceStat(index) == ACCESSORY_OBTAINED) {
        stat = ACCESSORY_OBTAINED;
        icon.IconImage->setColor(accessoryColor(stat));
    } else if (sm.GetFishFindNum() >= Pro::Instance().acceDatas[index].condi) {
        stat = ACCESSORY_UNLOCKED;
        // Storing the new state makes this branch run once per accessory, so the mark appears for
        // the first showing after the condition is met and is gone at the next SetIndex.
        if (sm.GetAcceStat(index) == ACCESSORY_LOCKED) {
            sm.SetAcceStat(index, ACCESSORY_UNLOCKED);
            AttentionMark->show();
        }
    } else {
        stat = ACCESSORY_LOCKED;
    }

    for (const Handle<Node>& part : {Base, Cover, NameBase})
        part->setShown(stat != ACCESSORY_LOCKED);
    for (const Handle<Node>& part : {LockBase, LockCover, LockNameBase})
        part->setShown(stat == ACCESSORY_LOCKED);
    UnrelMask->setShown(stat == ACCESSORY_UNLOCKED);
    SoldMark->setShown(stat == ACCESSORY_OBTAINED);
}

void AcceThumbnail::OnTouch() {
    if (stat != ACCESSORY_OBTAINED)
        Touched.raise(index, stat);
}

// ---- The book

AccePop::AccePop() : BookPop(Pro::ACCE_NUM, columns) {
    // It sounds however it is closed.
    closeSound = "";
}

void AccePop::setUp() {
    BookPop::setUp();
    bindButton(ToBTButton, &AccePop::OnToBTButton);
    for (AcceThumbnail* thumbnail : PopItems->findAllBelow<AcceThumbnail>())
        thumbnail->Touched.subscribe(this, &AccePop::OnTouchThumbnail);
    // toBt is read when the event arrives, not when subscribing, since the player sets it while
    // the pop is open.
    getPop->Closed.subscribe(this, [this] { OnCloseGetPop(getPop->toBt); });
}

void AccePop::Refresh() {
    for (AcceThumbnail* thumbnail : PopItems->findAllBelow<AcceThumbnail>())
        thumbnail->Refresh();
}

void AccePop::OnTouchThumbnail(int index, int stat) {
    if (subPop->isPopAnimationNow)
        return;
    // Obtained thumbnails don't raise Touched, so anything other than unlocked is locked here.
    subPop->SetData(stat != ACCESSORY_UNLOCKED, index);
    subPop->ShowWindow();
}

void AccePop::OnToBTButton() {
    // Over the management window the book gives way to the redecoration window; otherwise it stays
    // open beneath it.
    if (ugwMng->isOpen())
        CloseWindow();
    bTChangePop->ShowWindow();
}

void AccePop::OnCloseGetPop(int toBt) {
    if (toBt == 0) {
        Refresh();
        return;
    }
    OnToBTButton();
    if (acceSelectPop->isOpen())
        acceSelectPop->CloseWindow();
}

void AccePop::onClosing() {
    playSE("NGSE");
    // The curtain stays as it is while the management window is still open.
    if (!ugwMng->isOpen())
        curtainAnime->StartOpenAnime();
}

// ---- The notice

void AcceTutorialPop::onOpening() {
    playSE("NoticeSE");
}

void AcceTutorialPop::onClosing() {
    StatusManager::Instance().SetAcceTutFlg(1);
}

} // namespace kelp
