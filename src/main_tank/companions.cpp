/*
 * Fills the companion cards and carries out a change of companion. The button of a slot's card
 * asks the redecoration window for the selection, where InitItems() lists the candidates and
 * remembers the slot in targetidx. A tap on a candidate leads to SetReplaced(), which stores its
 * type for that slot, closes the window and has the slots redrawn.
 */
#include "main_tank/companions.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "main_tank/redecoration_pop.h"
#include "management/animal_pictures.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr int fishTypes[] = {1, 2, 3, 4, 5, 6};
constexpr Vec2 pictureBox{84.0f, 64.0f};

} // namespace

void CompanionCard::showAnimal(int type) {
    fishType = type;
    const bool exists = type >= 1 && type <= Pro::FISH_NUM;
    CharaImage->node().setShown(exists);
    NameText->setText(exists ? Pro::Instance().GetCharaName(type) : "Not set");
    if (exists)
        ui::fitPicture(*CharaImage, animalSprite(type), pictureBox);
}

void SubCharaMini::onWake() {
    bindClick(this, ChangeButton, [this] { parentPop->ShowSubMiniSelectPop(myIdx); });
}

void SubCharaMini::SetIndex(int idx) {
    myIdx = idx;
    showAnimal(StatusManager::Instance().GetBigTankSubCharaType(idx));
    logDebug("SetIndex{},{}", idx, fishType);
}

void SubSelItem::onWake() {
    // Reads fishType at the tap, so a card that has been reused passes on the animal it shows now.
    bindClick(this, SelectButton, [this] { parentPop->SetReplaced(fishType); });
}

bool BigTankSubSelectPop::InitItems(int currentFishTypeIn, int anotherFishType, int subIdx) {
    targetidx = subIdx;
    // Cards are kept and reused from one listing to the next, so those left over from a longer
    // list must be hidden.
    for (const Handle<SubSelItem>& item : changeItems)
        item->node().hide();

    std::size_t count = 0;
    for (const int type : fishTypes) {
        if (type == currentFishTypeIn || type == anotherFishType || StatusManager::Instance().getCharStock(type) <= 0)
            continue;
        if (count == changeItems.size())
            changeItems.emplace_back(SubSelItem::build(*this));
        SubSelItem& item = *changeItems[count];
        const std::size_t row = count / 2;
        // Two columns, filled from left to right: count 3 is in row 1 on the right, at {99.1,
        // 87.5}.
        item.node().setPosition({count % 2 == 0 ? -106.37f : 99.1f, 223.2f - 135.7f * static_cast<float>(row)});
        item.node().show();
        item.SetType(type);
        ++count;
    }
    return count > 0;
}

void BigTankSubSelectPop::SetReplaced(int fishType) {
    if (isPopAnimationNow)
        return;
    StatusManager::Instance().SetBigTankSubCharaType(targetidx, fishType);
    CloseWindow();
    btPop->RefleshSubCharaMini();
}

} // namespace kelp
