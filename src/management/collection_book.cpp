/*
 * Fills the collection book: the cards, the full-size pages behind them and the pictures to share.
 * A card turns its entry number into an animal and a stock, and raises Touched only if the animal
 * is owned. OnTouchThumbnail passes an entry number to the detail pop, which lists the owned
 * entries anew and turns to the page of that one. Small-tank and main-tank animals share one
 * numbering in the book, while fishIndex finds them in the data of their own tank.
 */
#include "management/collection_book.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "management/animal_pictures.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {

struct Look {
    std::string_view card;
    std::string_view scene;
    Color plate;
};

constexpr Look smallTankLook{"collection_card_reef", "collection_scene_reef", palette::blue};
constexpr Look mainTankLook{"collection_card_deep", "collection_scene_deep", palette::pink};
// The scene is left empty because only cards can be locked; the detail pages choose between the
// two looks above.
constexpr Look lockedLook{"collection_card_locked", {}, Color::hex(0xA8956B)};

const CollectionData& entryOf(int index) {
    return Pro::Instance().collectionData.getData(index);
}

// A fishIndex has to be read together with isBig, which picks the main-tank or the small-tank
// stock. The name and the picture below are chosen in the same way, so all three must agree on the
// flag.
int stockOf(const CollectionData& entry) {
    const StatusManager& sm = StatusManager::Instance();
    return entry.isBig ? sm.getBCharStock(entry.fishIndex) : sm.getCharStock(entry.fishIndex);
}

const std::string& nameOf(const CollectionData& entry) {
    return entry.isBig ? Pro::Instance().GetBFishName(entry.fishIndex) : Pro::Instance().GetCharaName(entry.fishIndex);
}

Sprite pictureOf(const CollectionData& entry) {
    return entry.isBig ? mainTankAnimalPortrait(entry.fishIndex) : animalSprite(entry.fishIndex);
}

// Pads to three digits, so 7 gives "No.007"; a longer number is kept whole.
std::string numberText(int index) {
    return fmt::format("No.{:03}", index);
}

} // namespace

void ColThumbnail::OnTouch() {
    if (!isLocked)
        Touched.raise(index);
}

void ColThumbnail::SetIndex(int indexIn) {
    index = indexIn;
    const CollectionData& entry = entryOf(index);
    logDebug("SetIndex{}", nameOf(entry));
    // A stock of 0 locks the card. OnTouch relies on this flag, which starts as true, so a card
    // that has not been given an entry yet raises nothing.
    isLocked = stockOf(entry) <= 0;
    const Look& look = isLocked ? lockedLook : entry.isBig ? mainTankLook : smallTankLook;
    Background->setSprite(look.card);
    NoPlate->setColor(look.plate);
    NoText->setText(numberText(index));
    NameText->setText(isLocked ? "? ? ? ? ?" : nameOf(entry));
    NameText->setColor(isLocked ? look.plate : palette::navy);
    FishImage->node().setShown(!isLocked);
    ui::centrePicture(*FishImage, pictureOf(entry), {125, 90}, 1.5f);
}

void CollectionSharePop::SetFish(const std::string& fishName, int index) {
    const Sprite animal = animalSprite(index);
    setPhrase(fishName + " spotted!");
    CreateShareImage(Sprite::named("collection_share_reef"), {{animal, 0, 0, ui::zoomToFit(animal, {290, 190}, 4.0f)},
                                                              {Sprite::named("collection_share_stamp"), 89, -72}});
}

void CollectionSharePop::SetBFish(const std::string& fishName, int index) {
    const Sprite animal = mainTankAnimalSprite(index);
    setPhrase(fishName + " spotted!");
    CreateShareImage(Sprite::named("collection_share_deep"), {{animal, 0, 0, ui::zoomToFit(animal, {440, 250}, 4.0f)},
                                                              {Sprite::named("collection_share_stamp"), 112, -93}});
    ShareImage->node().setScale(0.85f);
}

void CollectionDetailPop::setUp() {
    PagedPop::setUp();
    bindButton(ShareButton, &CollectionDetailPop::OnShareButton);
}

// At every opening: the DX capsule machine gives animals while the scene lasts.
void CollectionDetailPop::CreateIndexList() {
    indexList.clear();
    // Entries count from 1 and GetCount() itself is included. Going upward keeps the pages in the
    // order of the book.
    for (int index = 1; index <= Pro::Instance().collectionData.GetCount(); ++index)
        if (stockOf(entryOf(index)) > 0)
            indexList.push_back(index);
    countPages(static_cast<int>(indexList.size()), 1);
}

void CollectionDetailPop::SetIndex(int index) {
    CreateIndexList();
    // Turns a position in the list into a page, which counts from 1. If entries 2, 5 and 9 are
    // owned, entry 5 is at position 1 and opens page 2. An entry that is not owned would give page
    // 4, past the end, where shownEntry() throws.
    SetPageData(static_cast<int>(std::ranges::find(indexList, index) - indexList.begin()) + 1);
}

void CollectionDetailPop::fillPage() {
    const CollectionData& entry = entryOf(shownEntry());
    const Look& look = entry.isBig ? mainTankLook : smallTankLook;
    Background->setSprite(look.scene);
    NoPlate->setColor(look.plate);
    NoText->setText(numberText(shownEntry()));
    NameText->setText(nameOf(entry));
    EngNameText->setText(entry.engName);
    DetailText->setText(entry.description);
    ui::centrePicture(*FishImage, pictureOf(entry), {285, 140}, 2.4f);

    BigItem->setShown(entry.isBig);
    NormalItem->setShown(!entry.isBig);
    (entry.isBig ? Big_CountText : Normal_CountText)->setText(std::to_string(stockOf(entry)));
    // What follows is for small-tank animals only, as their sizes are shown in NormalItem, which
    // is hidden for the others.
    if (entry.isBig)
        return;
    const StatusManager& sm = StatusManager::Instance();
    MaxSizeText->setText(fmt::format("{}cm", sm.GetFishMaxSize(entry.fishIndex)));
    MinSizeText->setText(fmt::format("{}cm", sm.GetFishMinSize(entry.fishIndex)));
}

void CollectionDetailPop::OnShareButton() {
    const CollectionData& entry = entryOf(shownEntry());
    // The share pop takes the fishIndex, not the entry number, and needs the method for the right
    // tank to find the picture.
    if (entry.isBig)
        sharePop->SetBFish(nameOf(entry), entry.fishIndex);
    else
        sharePop->SetFish(nameOf(entry), entry.fishIndex);
    sharePop->ShowWindow();
}

CollectionPop::CollectionPop() : BookPop(Pro::FISH_NUM + Pro::BFISH_NUM, columns) {}

void CollectionPop::OnTouchThumbnail(int index) {
    // The page is chosen before the window is shown, so it does not open on the entry seen last.
    detailPop->SetIndex(index);
    detailPop->ShowWindow();
}

} // namespace kelp
