/*
 * Switches between the four tabs, keeps the header's amounts current, and carries main-tank
 * changes over to the tank on closing. ShowWindow takes a snapshot of the main tank's setting, and
 * CloseWindow compares the present one with it. If a show is running, the close stops at a
 * question, and ShowStopResultApply finishes it with the player's answer. isPopAnimationNow blocks
 * opening and closing during a slide. SetMainTab lays out the tab bar and refreshes the bodies.
 */
#include "management/management_window.h"

#include "data/status_manager.h"
#include "floor/attention_marks.h"
#include "floor/money_display.h"
#include "frame/click_bindings.h"
#include "main_tank/big_tank.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/sign.h"
#include "management/fish_tab.h"
#include "management/main_tank_tab.h"
#include "management/rank_items.h"
#include "management/souvenir_tab.h"
#include "management/tanks_tab.h"
#include "ui/amounts.h"
#include "ui/lists.h"
#include "ui/pop_window.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr float slideSeconds = 0.5f;
constexpr float slideY = -500.0f;
constexpr double refreshSeconds = 0.5;

constexpr std::array tabNames{"Fish", "Tanks", "Main Tank", "Souvenirs"};
constexpr std::array tabPictures{"管理画面_タブ_生き物", "管理画面_タブ_水槽", "管理画面_タブ_大水槽",
                                 "管理画面_タブ_お土産"};
constexpr float tabPitch = 133.0f;
// Where an attention mark sits on its tab.
constexpr Vec2 mainTabMark{76.7f, 59.8f};
constexpr Vec2 subTabMark{46.8f, 23.1f};

// Only the main tank can be locked, while no animal is available for it.
bool isLocked(int tab) {
    return tab == UpGradeWindowMng::MainTankTab && StatusManager::Instance().GetBigTankCharaAvailNum() == 0;
}

// The mark is an EconomyMark, which sets itself once it has run.
template <class Mark>
void refreshMark(Mark& mark, void (Mark::*refresh)()) {
    if (mark.IsInit())
        (mark.*refresh)();
    else
        mark.node().show();
}

} // namespace

// Everything whose change calls for a redraw of the main tank. Accessory slots count from 1, the
// animals' from 0.
UpGradeWindowMng::MainTankSetting UpGradeWindowMng::MainTankSetting::current() {
    const StatusManager& sm = StatusManager::Instance();
    return {{sm.GetBigTankCharaType(0), sm.GetBigTankCharaType(1)},
            {sm.GetBigTankSubCharaType(0), sm.GetBigTankSubCharaType(1)},
            sm.bigTankTheme(),
            {sm.GetAcceType(1), sm.GetAcceType(2), sm.GetAcceType(3)}};
}

void UpGradeWindowMng::onWake() {
    for (int slot = 0; slot < std::ssize(SubTabs); ++slot)
        bindClick(this, SubTabs.at(slot), [this, slot] { OnSubTab(slot); });
    bindClick(this, CloseButton, [this] { CloseWindow(true); });
    bgTab->GachaClicked.subscribe(this, &UpGradeWindowMng::ToGachaPop);
    logDebug("ToGachaPop()");
}

void UpGradeWindowMng::onStep() {
    deltaTime += frameSeconds;
    if (deltaTime < refreshSeconds)
        return;
    // Subtracting the interval instead of resetting to zero carries the excess over, so the
    // refreshes do not drift.
    deltaTime -= refreshSeconds;
    UpdateMoneyDisplay();
}

// ---- Opening and closing

void UpGradeWindowMng::ShowWindow() {
    if (isPopAnimationNow)
        return;
    isPopAnimationNow = true;
    charaTab->dir = 1;
    SetMainTab(FishTab);
    sortItem->ResetRank();
    sortTankItem->ResetRank();
    classManageItem->ResetRank();
    UpdateMoneyDisplay();

    node().show();
    Sequence(*this)
        .join(fade(BG, 1.0f, slideSeconds).from(0.0f))
        .join(fade(PopItems, 1.0f, slideSeconds).from(0.0f))
        .join(moveY(PopItems, 0.0f, slideSeconds).from(slideY))
        .onComplete([this] { isPopAnimationNow = false; });
    // CloseWindow compares against this, and a refused change is restored from it.
    atOpening = MainTankSetting::current();
}

void UpGradeWindowMng::ShowWindowWithBT() {
    // ShowWindow has the same test, but its return would not stop the tab change below.
    if (isPopAnimationNow)
        return;
    ShowWindow();
    // Comes after ShowWindow, which selects the fish tab.
    SetMainTab(MainTankTab);
}

// Closes in one pass, or in two if a changed main tank meets a running show. In that case the
// first pass only opens the question and leaves the window up; the second comes with `isFirst`
// false and goes straight to the slide.
void UpGradeWindowMng::CloseWindow(bool isFirst) {
    if (isPopAnimationNow)
        return;
    if (isFirst && MainTankSetting::current() != atOpening) {
        logDebug("大水槽の変更があった");
        if (bigTankManager->IsShowAnimationNow()) {
            showStopPop->ShowWindow();
            return;
        }
        redrawMainTank();
    }
    isPopAnimationNow = true;
    Sequence(*this)
        .join(fade(BG, 0.0f, slideSeconds))
        .join(fade(PopItems, 0.0f, slideSeconds))
        .join(moveY(PopItems, slideY, slideSeconds).from(0.0f))
        .onComplete([this] {
            node().hide();
            // Runs on every close. After redrawMainTank it opens the curtain on the new
            // arrangement once the window is out of the way.
            curtainAnime->StartOpenAnime();
            isPopAnimationNow = false;
        });
}

// Applies the saved setting behind a closed curtain, which CloseWindow opens when its slide ends.
void UpGradeWindowMng::redrawMainTank() {
    bigTankManager->SetTheme(savedBigTankTheme(), false);
    bigTankManager->RefleshFishes();
    curtainAnime->SetClosed();
}

// Yes applies the new setting to the tank; no writes the animals, companions and theme of the
// opening back to the status.
void UpGradeWindowMng::ShowStopResultApply(bool isYes) {
    if (isYes) {
        redrawMainTank();
    } else {
        // Accessories keep their new places.
        StatusManager& sm = StatusManager::Instance();
        for (const int slot : {0, 1}) {
            sm.SetBigTankCharaType(slot, atOpening.animals.at(slot));
            sm.SetBigTankSubCharaType(slot, atOpening.companions.at(slot));
        }
        sm.setBigTankTheme(atOpening.theme);
    }
    // With true, the setting could still differ from the snapshot, and a show still running would
    // raise the question again.
    CloseWindow(false);
}

void UpGradeWindowMng::CheckShowStop() {
    if (showItem->GetShowState() == SHOW_STATE::SHOWING)
        showStopPop->ShowWindow();
}

void UpGradeWindowMng::ToGachaPop() {
    logDebug("ToGachaPop()");
    CloseWindow(true);
    gachaPop->ShowWindow();
}

// ---- Tabs

// The small tabs are the other three, in order.
void UpGradeWindowMng::OnSubTab(int slot) {
    // Skips the tab that is already large: with tab 1 open, slots 0, 1 and 2 stand for tabs 0, 2
    // and 3.
    const int target = slot < curIndex ? slot : slot + 1;
    if (!isLocked(target))
        SetMainTab(target);
}

// Does not test for a lock itself; OnSubTab does so before it calls.
void UpGradeWindowMng::SetMainTab(int targetIdx) {
    MainTab->at("TitleText").get<Text>().setText(tabNames.at(targetIdx));
    for (int tab = 0, slot = 0; tab < tabCount; ++tab) {
        if (tab == targetIdx)
            continue;
        // Leaves a gap for the large tab. For target 1 the small tabs stand at -230.2, 108.5 and
        // 241.5, and the large one at -57. The move precedes SetSabTab, which places attention
        // marks by the tab's world position.
        SubTabs.at(slot)->setX(tabPitch * static_cast<float>(slot) - (tab < targetIdx ? 230.2f : 24.5f));
        SetSabTab(slot++, tab);
        TabuObjs.at(tab)->hide();
    }
    curIndex = targetIdx;
    MainTab->setX(tabPitch * static_cast<float>(targetIdx) - 190.0f);
    refreshMark(*attentionMarkS, &AttentionMarkS::SetAMarkS);
    refreshMark(*attentionMarkM, &AttentionMarkM::SetAMarkM);

    const bool hasFirstFace = targetIdx == FishTab || targetIdx == TanksTab;
    MainTab_Tab1->setShown(hasFirstFace);
    MainTab_Tab2->setShown(!hasFirstFace);
    TabuObjs.at(targetIdx)->show();
    // Read after the large tab has moved. Souvenirs uses the first face's position too, though
    // that face is hidden then.
    const Vec2 markPlace = MainTab_Tab1->worldPosition() + mainTabMark;
    switch (targetIdx) {
    case FishTab:
        sortTankItem->node().hide();
        charaTab->Refresh();
        attentionMarkS->node().setWorldPosition(markPlace);
        // ShowWindow always passes through the fish tab, so the tank list is refreshed on each
        // opening, before its own tab is chosen.
        tankTab->Refresh();
        break;
    case TanksTab:
        sortItem->node().hide();
        classManageItem->node().hide();
        sortTankItem->node().show();
        // The filter hangs from the large tab and would shift along with it, so it is centred
        // again after the move.
        centreOnStage(sortTankItem->node());
        break;
    case MainTankTab: bgTab->Reflesh(); break;
    case SouvenirsTab:
        omiyageTab->Refresh();
        attentionMarkM->node().setWorldPosition(markPlace);
        break;
    default: break;
    }
}

// Dresses the small tab in slot `idx` as tab `tabIdx`; the two numbers differ for tabs after the
// open one.
void UpGradeWindowMng::SetSabTab(int idx, int tabIdx) {
    const Node& subTab = *SubTabs.at(idx);
    subTab.at("Unrel").setShown(isLocked(tabIdx));
    Image& mark = subTab.at("Mark").get<Image>();
    mark.setSprite(tabPictures.at(tabIdx));
    // Keeps y less half the height at -25 for pictures of any height: 60 gives 5, and 80 gives 15.
    mark.node().setY(mark.sprite().height() * 0.5f - 25.0f);
    // The marks belong to tabs, not to slots, so they follow their tab around the bar. For the
    // open tab, SetMainTab places the mark on the large one.
    if (tabIdx == FishTab)
        attentionMarkS->node().setWorldPosition(subTab.worldPosition() + subTabMark);
    if (tabIdx == SouvenirsTab)
        attentionMarkM->node().setWorldPosition(subTab.worldPosition() + subTabMark);
}

int UpGradeWindowMng::GetFishTypeByIdx(int idx) const {
    return charaTab->GetFishTypeByIndex(idx);
}

int UpGradeWindowMng::GetTankIDByIdx(int idx) const {
    return tankTab->GetTankIDByIndex(idx);
}

// ---- The header and the screen's height

void UpGradeWindowMng::UpdateMoneyDisplay() {
    const StatusManager& sm = StatusManager::Instance();
    // Until the status is awake, the texts keep what they show.
    if (!sm.isAwaken)
        return;
    PopItems_LI_MMoneyText->setText(ui::moneyText(displayedMoney()));
    PopItems_LI_PerSText->setText(ui::moneyText(sm._PERSEC_MONEY));
    PopItems_LI_SMoneyText->setText(std::to_string(sm.smoney()));
    PopItems_LI_ChicketText->setText(std::to_string(sm.chicket()));
    PopItems_LI_DiaText->setText(std::to_string(sm.gem()));
}

void UpGradeWindowMng::SetAdjY(float adjY) {
    // Turns the whole shift into the step since the last call: 40 and then 60 moves the parts by
    // 40 and then 20, and repeating 60 moves nothing.
    const float shift = adjY - std::exchange(appliedAdjY, adjY);
    for (const Handle<Node>& part : {UpperItems, InnerBG, btTab_Header, omiyageTab_Header})
        part->setY(part->y() + shift);
    LowerItems->setY(LowerItems->y() - shift);
    charaTab->SetAdjY(adjY);
    // Upper and lower parts move apart by one shift each, so the lists gain two. The fish tab is
    // left out because it received the whole value above.
    for (const Tab tab : {TanksTab, MainTankTab, SouvenirsTab})
        for (RecycledList* list : TabuObjs.at(tab)->findAllBelow<RecycledList>())
            ui::growList(*list, 2 * shift);
}

} // namespace kelp
