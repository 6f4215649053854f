/*
 * Takes a souvenir from the offer to its unveiling. The offer needs SetCallerItem and SetType
 * before it is shown. A press on its button charges the price, records and saves the release, then
 * fills and opens the unveiling, restocks the stall and closes the offer. The unveiling plays one
 * timed sequence under lowered music and can hand the name and picture to the share pop.
 */
#include "management/souvenir_pops.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "frame/sound_manager.h"
#include "management/gift_share_pops.h"
#include "management/souvenir_rack.h"
#include "management/souvenir_tab.h"
#include "ui/amounts.h"
#include "ui/widgets.h"

namespace kelp {

// ---- The offer

void OmiyageRelPop::setUp() {
    bindButton(DevButton, &OmiyageRelPop::OnDevButton);
}

void OmiyageRelPop::SetCallerItem(OmiyageItem& caller) {
    callerRef = caller;
}

void OmiyageRelPop::SetType(int typeIn) {
    type = typeIn;
    const BonusItemData& data = Pro::Instance().bonusItems[type];
    view.show(type);
    CostText->setText(ui::moneyText(data.relCost));
    AbiText->setText(souvenirBonusText(data));
    // Drawn once for the balance at this moment. OnDevButton therefore compares money and price
    // again before it charges.
    DevButton_DisImage->setShown(StatusManager::Instance().money() < data.relCost);
}

void OmiyageRelPop::OnDevButton() {
    StatusManager& sm = StatusManager::Instance();
    const double cost = Pro::Instance().bonusItems[type].relCost;
    if (sm.money() < cost)
        return;
    // Payment and release both come before the save, so the stored state cannot hold one without
    // the other.
    sm.setMoney(sm.money() - cost);
    sm.SetBonusItemStat(type, SOUVENIR_RELEASED);
    sm._save("お土産解放");
    // The press that opened this pop may have dragged the list on, and the card to another souvenir.
    if (callerRef && callerRef->index() == type)
        callerRef->SetReleased();
    // The texts and the picture are set before the window opens, as its sequence fades in parts
    // that must already show this souvenir.
    getPop->SetItemIndex(type);
    getPop->ShowWindow();
    miyageMng->ResetMiyage();
    CloseWindow();
}

// ---- The unveiling

void OmiyageGetPop::setUp() {
    closeSound = "";
    bindButton(ShareButton, &OmiyageGetPop::OnShareButton);
}

void OmiyageGetPop::SetItemIndex(int index) {
    const BonusItemData& data = Pro::Instance().bonusItems[index];
    // The share pop gets the name on one line, the label below breaks it in two.
    itemName = data.name1 + data.name2;
    NameText->setText(data.name1 + "\n" + data.name2);
    DetailText->setText(data.expText);
    BonusText->setText(fmt::format("aquarium's total sales by {}%.", data.bonusPer));

    const Sprite itemSp = souvenirSprite(index);
    ItemImage->setSprite(itemSp);
    // Gives pictures of different heights a common foot: one 100 high is placed at 30 and one 60
    // high at 10, so both end at -20.
    ItemImage->node().setY(itemSp.height() * 0.5f - 20.0f);
    ItemZoom->setScale(ui::zoomToFit(itemSp, {240.0f, 200.0f}, 4.5f));
}

void OmiyageGetPop::ShowWindow() {
    // A refused opening leaves the sequence, the music volume and the sound untouched.
    if (!beginOpening())
        return;
    const auto appear = [](const Handle<Node>& part, float seconds) { return fade(part, 1.0f, seconds).from(0.0f); };
    // Times are seconds from the start, so steps may overlap. The souvenir falls from 413.1 to
    // 213.1 between 0.80 and 1.30, then hops up by 6 and is back at rest by 1.39. The buttons
    // finish last, at 3.20, and that ends the animation state.
    Sequence(*Pop)
        .at(0.00f, appear(BG, 0.4f))
        .at(0.20f, scale(PopItems, 1.0f, 0.3f).from(0.0f))
        .at(0.80f, appear(ItemPos, 0.2f))
        .at(0.80f, moveY(ItemPos, 213.1f, 0.5f).from(413.1f))
        .at(1.13f, appear(Title, 0.1f))
        .at(1.13f, moveY(Title, 335.0f, 0.5f).from(435.0f))
        .at(1.30f, moveY(ItemPos, 219.1f, 0.06f))
        .at(1.36f, moveY(ItemPos, 213.1f, 0.03f))
        .at(1.60f, appear(Box1, 0.1f))
        .at(1.60f, appear(Box2, 0.1f))
        .at(1.60f, moveX(Box1, -187.0f, 0.4f).from(0.0f))
        .at(1.60f, moveX(Box2, 187.0f, 0.4f).from(0.0f))
        .at(1.63f, scale(LightObj1, 1.0f, 0.4f).from(0.0f))
        .at(1.66f, appear(LightObj2, 0.3f))
        .at(1.90f, appear(Text1, 0.2f))
        .at(2.10f, appear(Text2, 0.2f))
        .at(2.33f, appear(Text2_in, 0.2f))
        .at(2.56f, appear(Text3, 0.4f))
        .at(2.56f, moveY(Text3, -76.6f, 0.4f).from(-126.0f))
        .at(3.00f, appear(CloseButton, 0.2f))
        .at(3.00f, appear(ShareButton, 0.2f))
        .onComplete([this] { isPopAnimationNow = false; });
    SoundManager::Instance().SetBGMClip(0.3f);
    playSE("MiyageSE");
}

void OmiyageGetPop::StartLightAnimation() {
    // Without this, a second call would leave two endless spins turning the same node. A full turn
    // at even speed lets the loop restart without a jump.
    lightSeq.kill();
    lightSeq = play(spinTo(LightObj1, -360.0f, 15.0f).from(0.0f).linear()).loopForever();
}

void OmiyageGetPop::OnShareButton() {
    sharePop->SetItem(itemName, ItemImage->sprite());
    sharePop->ShowWindow();
}

void OmiyageGetPop::onClosing() {
    // The loop has no end of its own, so closing must stop it, and the music lowered in ShowWindow
    // returns to full volume.
    lightSeq.kill();
    SoundManager::Instance().SetBGMClip(1.0f);
}

} // namespace kelp
