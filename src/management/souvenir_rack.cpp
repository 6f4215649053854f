/*
 * Chooses up to four developed souvenirs and deals them at random over the shelves of the stalls.
 * Favourites take the places first and the other developed ones fill what is left. The choice is
 * made once after the first frame and again on each change of a souvenir's state, so the stock may
 * differ after each change.
 */
#include "management/souvenir_rack.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "management/souvenirs.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr std::size_t mostOnShow = 4;
constexpr Vec2 placeOnShelf{48.0f, 40.0f};

// -1 from an empty list.
int takeAny(std::vector<int>& list) {
    if (list.empty())
        return -1;
    const auto chosen = list.begin() + randomBelow(static_cast<int>(list.size()));
    const int entry = *chosen;
    // Removing the entry keeps one souvenir from being drawn twice.
    list.erase(chosen);
    return entry;
}

std::vector<int> chooseSouvenirs() {
    std::vector<int> shown;
    std::vector<int> spare;
    for (int souvenir = 1; souvenir <= Pro::BONUS_ITEM_NUM && shown.size() < mostOnShow; ++souvenir) {
        const int state = StatusManager::Instance().GetBonusItemStat(souvenir);
        if (state == SOUVENIR_FAVOURITE)
            shown.push_back(souvenir);
        else if (state == SOUVENIR_RELEASED)
            spare.push_back(souvenir);
    }
    // With one favourite and five others developed, three of the five are drawn. If the spares run
    // out first, the list stays shorter than four.
    while (shown.size() < mostOnShow && !spare.empty())
        shown.push_back(takeAny(spare));
    return shown;
}

} // namespace

void MiyageRack::SetTypes(int index, int type) {
    const Sprite sprite = type > 0 ? souvenirSprite(type) : Sprite();
    for (const Handle<Image>& item : index == 0 ? Rack1Items : Rack2Items) {
        item->node().setShown(type > 0);
        ui::fitPicture(*item, sprite, placeOnShelf);
        // Must follow fitPicture, as it reads the node's scale to bring the scaled picture's lower
        // edge to the shelf.
        item->node().setY(-sprite.rect().bottom() * item->node().scale().y);
    }
}

Task MiyageRackManager::Init() {
    co_await nextFrame();
    StatusManager& sm = StatusManager::Instance();
    SetMiyage();
    sm.BonusItemChanged.subscribe(this, &MiyageRackManager::SetMiyage);
    for (const Handle<Node>& find : Objes)
        find->setShown(sm.GetEntranceObjeAvail() == 1);
}

void MiyageRackManager::SetMiyage() {
    std::vector<int> shown = chooseSouvenirs();
    // Once the list runs out, takeAny returns -1, which SetTypes takes as an empty shelf.
    for (const Handle<MiyageRack>& rack : Racks)
        for (int shelf = 0; shelf < MiyageRack::shelfCount; ++shelf)
            rack->SetTypes(shelf, takeAny(shown));
}

} // namespace kelp
