/*
 * Runs the pop of one tank: a first page with a tank tab and an animal tab, and the theme and swap
 * pages that it fades to and from. SetTankID has to come first, as the pages and figures are read
 * for targetTankID. curPop is the page in view, and isPopAnimationNow holds back closing and
 * several page changes while a fade runs. Events and a flag checked at each step keep the income
 * current.
 */
#include "management/tank_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/tank_decorations.h"
#include "floor/tank_theme_pop.h"
#include "management/swap_page.h"
#include "ui/amounts.h"

namespace kelp {

void FishTabDisplay::onWake() {
    bindClick(this, LeftButton, [this] { SetIndex(curIndex - 1); });
    bindClick(this, RightButton, [this] { SetIndex(curIndex + 1); });
    bindClick(this, ChangeButton, [this] { tankManagePop->ShowChangePop(); });
}

void FishTabDisplay::SetFishList(std::vector<int> list) {
    fishList = std::move(list);
    SetIndex(1);
}

void FishTabDisplay::SetIndex(int index) {
    const int maxIndex = static_cast<int>(fishList.size());
    // Positions count from 1, so a list of three accepts 1 to 3 and hides the left button at 1 and
    // the right one at 3. An index outside, or an empty list, changes nothing.
    if (index < 1 || index > maxIndex)
        return;
    curIndex = index;
    SetFishType(fishList.at(index - 1));
    LeftButton->setShown(index > 1);
    RightButton->setShown(index < maxIndex);
}

void FishTabDisplay::SetFishType(int type) {
    setAnimal(type);
    NameText->setText(Pro::Instance().GetCharaName(type));
    stock.show(StatusManager::Instance().getCharStock(type));
    RankMark->setSprite(rankMarkOf(type));
    alignAnimalLeft(*FishImg, type, {150.0f, 60.0f}, -75.0f, 80.0f);
}

void TankManagePop::setUp() {
    bindButton(ClearArea, &TankManagePop::OnCloseButton);
    bindButton(DefP_TankTab_DUBtn, &TankManagePop::OnTankDUBtn);
    for (const auto& [tab, isTankTab] : {std::pair{DefP_TankTab, true}, {DefP_FishTab, false}})
        bindClick(this, tab, [this, isTankTab] {
            // Tested at the press and not when binding, so the tabs follow the tutorial state of
            // the moment.
            if (!isTutorial)
                SetDefPopTab(isTankTab);
        });
    tankThemePop->Finished.subscribe(this, &TankManagePop::ShowDefPop);

    StatusManager& sm = StatusManager::Instance();
    sm.CharaSpecChanged.subscribe(this, &TankManagePop::UpdateTankLUUI);
    sm.TankLevelChanged.subscribe(this, &TankManagePop::UpdateTankLUUI);
}

void TankManagePop::SetTankID(int tankID) {
    // Set before the calls below, which read animals, income and theme by this ID.
    targetTankID = tankID;
    TankNameText->setText(Pro::Instance().tankDataList[tankID].tankName);
    ClearBG->setWorldPosition({});
    readAnimals();
    showTheme();
}

void TankManagePop::readAnimals() {
    // Cleared here because the list is about to be current again. SetFishList goes back to the
    // first animal, so ShowDefPop calls this only after an exchange.
    isFishChanged = false;
    fishList = StatusManager::Instance().GetSetFish(targetTankID);
    fishTabDisplay->SetFishList(fishList);
    UpdateTankLUUI();
}

void TankManagePop::showTheme() {
    themePreview->SetTheme(StatusManager::Instance().GetTankTheme(targetTankID));
}

void TankManagePop::UpdateTankLUUI() {
    TankAbiText->setText(ui::moneyText(StatusManager::Instance().GetTankSpeck(targetTankID)));
}

void TankManagePop::onStep() {
    constexpr std::size_t ownFlag = 1;
    // Reads and clears the flag in one step, so one raising leads to one update. The other entries
    // are left alone.
    if (std::exchange(StatusManager::Instance().updatedFlagForSync[ownFlag], 0) == 0)
        return;
    UpdateTankLUUI();
    fishTabDisplay->UpdateStatusTexts();
}

void TankManagePop::ShowWindow() {
    if (!beginOpening())
        return;
    CloseButton->setShown(!isTutorial);
    ClearArea->setShown(!isTutorial);
    DefP_Cover->setShown(isTutorial);
    PageCover->hide();
    // The tutorial opens on the animal tab, and the presses that would leave it are ignored.
    SetDefPopTab(!isTutorial);

    tankThemePop->node().hide();
    fishChangePop->node().hide();
    fishChangePop->cdPop->hideAtOnce();
    // The pop opens on its first page, whichever page it was closed on. The fade from 0 also
    // brings back a first page that changePage had faded out.
    curPop = DefPop;
    DefPop->show();
    Sequence(*Pop).append(fade(DefPop, 1.0f, 0.45f).from(0.0f)).onComplete([this] { isPopAnimationNow = false; });
}

void TankManagePop::CloseWindow() {
    if (isPopAnimationNow || !isOpen())
        return;
    isPopAnimationNow = true;
    // Just the page in view is faded, and the window is hidden once that is done.
    Sequence(*Pop).append(fade(curPop, 0.0f, 0.25f)).onComplete([this] { hideAtOnce(); });
}

void TankManagePop::OnCloseButton() {
    // Guards the button and the area around the pop. CloseWindow has no such test, so a direct
    // call still closes the pop during the tutorial.
    if (!isTutorial)
        PopWindow::OnCloseButton();
}

void TankManagePop::SetDefPopTab(bool toTankTab) {
    DefP_TankTab_Sel->setShown(toTankTab);
    DefP_TankTabDisplay->setShown(toTankTab);
    DefP_FishTab_Sel->setShown(!toTankTab);
    fishTabDisplay->node().setShown(!toTankTab);
}

void TankManagePop::OnTankDUBtn() {
    if (isTutorial)
        return;
    changePage(tankThemePop->node());
    tankThemePop->InitThemeItems(targetTankID);
}

void TankManagePop::ShowChangePop() {
    // An empty tank has nothing to exchange, and front() below would be undefined for it.
    if (isPopAnimationNow || fishList.empty())
        return;
    changePage(fishChangePop->node());
    fishChangePop->node().setWorldPosition(FishChangePop::screenPlace);
    // The first animal is sure to be in the list passed with it, which InitItems relies on.
    fishChangePop->InitItems(fishList.front(), fishList, targetTankID);
}

void TankManagePop::ShowDefPop() {
    if (isPopAnimationNow)
        return;
    if (isFishChanged)
        readAnimals();
    // Read on each return, since the theme page may have changed it.
    showTheme();
    changePage(*DefPop);
}

// Both pages lie in the same place and one of them cannot be seen, so a cover keeps fingers off meanwhile.
void TankManagePop::changePage(Node& next) {
    // curPop names the new page at once, so the old one is kept in a local for the fade and for
    // the callback that hides it.
    const Handle<Node> previous = std::exchange(curPop, next);
    isPopAnimationNow = true;
    PageCover->show();
    next.show();
    // The fades run one after the other, 0.6 seconds in all. The old page is hidden and the cover
    // lifted only when both are over.
    Sequence(*Pop)
        .append(fade(previous, 0.0f, 0.3f))
        .append(fade(next, 1.0f, 0.3f).from(0.0f))
        .onComplete([this, previous] {
            previous->hide();
            PageCover->hide();
            isPopAnimationNow = false;
        });
}

} // namespace kelp
