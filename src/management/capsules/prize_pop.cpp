/*
 * Fills in and runs the pop that shows a theme or a duplicate from the DX machine. SetAInfo() or
 * SetBInfo() has to be called before the pop opens: they choose the face, and the opening methods
 * read BFish's visibility to tell which it was. Closing starts the coin animation and then hands
 * control back to the capsule window.
 */
#include "management/capsules/prize_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "floor/stage1.h"
#include "floor/tank_decorations.h"
#include "main_tank/scenery.h"
#include "management/animal_pictures.h"
#include "management/capsules/capsule_window.h"
#include "management/rewards.h"
#include "ui/amounts.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// A school is shown whole rather than by its still picture.
Sprite duplicateSprite(int animal) {
    const Pro& pro = Pro::Instance();
    // Matched by displayed name, so an animal renamed in the tables would fall back to its
    // portrait.
    if (isOneOf(pro.GetBFishName(animal), {"X-ray Tetra", "Snapper", "Lori's Anthias", "Jelly Bean Tetra", "Fusilier",
                                           "Parading Clowns", "Blacktail Goby", "Cardinalfish"}))
        return Sprite::named(pro.GetBFishSpriteNames(animal).at(1));
    return mainTankAnimalPortrait(animal);
}

void fitHolder(const Image& image) {
    Node& holder = *image.node().parent();
    // Dividing by the picture's own scale makes up for it: at 0.8, a room of 112 by 46 counts as
    // 140 by 57.5. The scale must therefore be set before this call.
    holder.setScale(ui::zoomToFit(image.sprite(), holder.size() / image.node().scale().x));
}

} // namespace

void GachaGetPop::SetAInfo(int themeNo, const std::string& itemName, bool isBig) {
    Acces->show();
    BFish->hide();
    BigTheme->setShown(isBig);
    TankTheme->node().setShown(!isBig);
    // The number is read in two ways: as a THEME_TYPE for the main tank, otherwise as a small
    // tank's theme.
    if (isBig)
        BigThemeImg->setSprite(bigTankThemeSample(static_cast<THEME_TYPE>(themeNo)));
    else
        TankTheme->SetTheme(themeNo);
    A_GetText->setText(isBig ? itemName + " received!" : "New background: " + itemName);
    ExpText->setText(isBig ? "New main tank background!" : "New tank background!");
    CloseButton->setY(-142.36f);
    CloseButton_Text->setText("Close");
}

void GachaGetPop::SetBInfo(int charaIndex) {
    Acces->hide();
    BFish->show();
    B_GetText->setText(Pro::Instance().GetBFishName(charaIndex) + "!");
    B_NameText->setText("it was sent to another aquarium.");
    showAnimal(charaIndex);
    CloseButton->setY(-285.5f);
    CloseButton_Text->setText("Accept");

    // PERSEC times 900 seconds: 2 a second pays 1800. The money is granted in this method and not
    // on closing, so each call pays again.
    const double fifteenMinutes = StatusManager::Instance().getPERSEC() * 15.0 * 60.0;
    MoneyText->setText(ui::moneyText(fifteenMinutes));
    st1Obj->SetCoinGetAnime(true, true);
    grantReward(RewardKind::MAIN_MONEY, fifteenMinutes);
}

void GachaGetPop::showAnimal(int charaIndex) {
    const std::string& name = Pro::Instance().GetBFishName(charaIndex);
    const bool isManta = name == "Manta Ray";
    const bool isLong = isOneOf(name, {"Giant Oarfish", "Whale Shark", "Sperm Whale", "Wendle", "Great White"});
    B_Image1->node().setY(isManta || name == "Orca" ? 8.06f : -7.3f);
    B_Image2->node().setY(isManta ? 34.77f : 19.2f);
    B_Image2->node().setScale(isManta ? 0.6f : isLong ? 0.8f : 1.0f);
    for (const Handle<Image>& image : {B_GetItem, B_Image1, B_Image2}) {
        image->setSprite(duplicateSprite(charaIndex));
        fitHolder(*image);
    }
}

void GachaGetPop::onOpening() {
    if (!BFish->isShown())
        return;
    // The last fade ends at 1.6 + 0.5 = 2.1 seconds and clears the flag. onOpened() has to come
    // earlier, or the flag it sets would stay true.
    Sequence(*Pop)
        .at(0.4f, fade(B_Item1, 1.0f, 0.5f).from(0.0f).linear())
        .at(1.0f, fade(B_Item2, 1.0f, 0.5f).from(0.0f).linear())
        .at(1.6f, fade(B_Item3, 1.0f, 0.5f).from(0.0f).linear())
        .onComplete([this] { isPopAnimationNow = false; });
}

// A duplicate's opening lasts until its story has been told.
void GachaGetPop::onOpened() {
    isPopAnimationNow = BFish->isShown();
}

void GachaGetPop::OnCloseButton() {
    st1Obj->StartCoinGetAnime();
    PopWindow::OnCloseButton();
}

void GachaGetPop::onClosed() {
    gachaPop->CloseGachaGetPopProc();
}

} // namespace kelp
