/*
 * Runs the redecoration window. Choices are written to the status as they are made, so closing
 * only has to compare the dress with the one noted on opening and, if it differs, redraw the tank
 * behind a closed curtain. OK keeps everything, while the cross first puts the old theme back.
 */
#include "main_tank/redecoration_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "frame/sound_manager.h"
#include "main_tank/big_tank.h"
#include "main_tank/companions.h"
#include "main_tank/owned_animals.h"
#include "main_tank/show/curtain.h"
#include "main_tank/theme_selector.h"
#include "management/accessory_chooser.h"
#include "management/animal_pictures.h"
#include "ui/widgets.h"

namespace kelp {

BTChangePop::Dress BTChangePop::Dress::current() {
    const StatusManager& sm = StatusManager::Instance();
    return {sm.bigTankTheme(), {sm.GetAcceType(1), sm.GetAcceType(2), sm.GetAcceType(3)}};
}

void BTChangePop::setUp() {
    bindButton(DecideButton, &BTChangePop::OnDecideButton);
    acceSelectPop->Closed.subscribe(this, [this] { OnCloseAcceSel(acceSelectPop->toAcce); });
    // The handlers capture `index` by value, so each button keeps its own picker although the loop
    // counts on.
    for (int index = 0; const Picker& picker : pickers) {
        bindButton(picker.leftButton, [this, index] { stepPicker(index, -1); });
        bindButton(picker.rightButton, [this, index] { stepPicker(index, 1); });
        showPicked(index++);
    }
    RefleshSubCharaMini();
}

// ---- Opening and closing

void BTChangePop::onOpening() {
    themeSelector->Refresh();
    // Slots count from 1, as they do for GetAcceType.
    for (int slot = 0; const Handle<AcceSelector>& selector : acceSelectors)
        selector->Refresh(++slot);
    availCharaTypes = ownedMainAnimals();
    dressAtOpening = Dress::current();
}

void BTChangePop::OnDecideButton() {
    playSE("OKSE");
    CloseWindow();
}

void BTChangePop::OnCloseButton() {
    if (isPopAnimationNow)
        return;
    // Must happen before closing, so that onClosing compares the restored theme. If the theme was
    // the only change, the dress is equal again and the tank is not redrawn.
    StatusManager::Instance().setBigTankTheme(dressAtOpening.theme);
    CloseWindow();
}

void BTChangePop::OnCloseAcceSel(int toAcce) {
    if (toAcce == 1)
        CloseWindow();
}

void BTChangePop::onClosing() {
    playSE("NGSE");
    // The management window redraws the tank itself, so neither accePop nor the curtain is needed
    // then.
    if (ugMng && ugMng->isShown())
        return;
    accePop->ShowWindow();
    if (Dress::current() == dressAtOpening)
        return;
    bigTankManager->SetTheme(savedBigTankTheme(), false);
    bigTankManager->RefleshFishes();
    // From idle, SetClosed only holds the curtain shut and does not touch the theme, which is why
    // the theme is set above.
    curtainAnime->SetClosed();
}

// ---- Favourites and companions

void BTChangePop::stepPicker(int index, int step) {
    const int count = static_cast<int>(availCharaTypes.size());
    // With one animal there is nowhere to step, and with none the remainder below would divide by
    // zero.
    if (count < 2)
        return;
    int& position = pickers.at(static_cast<std::size_t>(index)).position;
    // Adding count keeps the sum from going negative: with 3 animals, a step of -1 from 0 gives (0
    // - 1 + 3) % 3 = 2.
    position = (position + step + count) % count;
    StatusManager::Instance().SetBigTankCharaType(index, availCharaTypes[static_cast<std::size_t>(position)]);
    showPicked(index);
}

void BTChangePop::showPicked(int index) {
    const Pro& pro = Pro::Instance();
    const int type = StatusManager::Instance().GetBigTankCharaType(index);
    // Without a known animal the card keeps the text and icon from the layout.
    if (!pro.bCharaDatas.contains(type))
        return;
    const Picker& picker = pickers.at(static_cast<std::size_t>(index));
    picker.name->setText(pro.GetBFishName(type));
    ui::fitPicture(*picker.picture, mainTankAnimalSprite(type), {200.0f, 75.0f});
}

void BTChangePop::ShowSubMiniSelectPop(int idx) {
    const StatusManager& sm = StatusManager::Instance();
    // idx is 0 or 1, so 1 - idx is the other slot. The items are not rebuilt while the window is
    // open, and it stays shut if InitItems returns false.
    if (!subMiniSelPop->isOpen() &&
        subMiniSelPop->InitItems(sm.GetBigTankSubCharaType(idx), sm.GetBigTankSubCharaType(1 - idx), idx))
        subMiniSelPop->ShowWindow();
}

void BTChangePop::RefleshSubCharaMini() {
    SubCharaMini1->SetIndex(0);
    SubCharaMini2->SetIndex(1);
}

} // namespace kelp
