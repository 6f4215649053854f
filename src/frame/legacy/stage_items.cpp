/*
 * Moves item pictures from the hidden holder into the first free slot and turns taps on them into
 * focus and use. The ItemGet methods first clear the focus of all slots, then place the picture at
 * once or after a short delay. The ItemUse methods go through tapSlotOf(), and when it reports a
 * use they tell the listener first and then play a script block.
 */
#include "frame/legacy/stage_items.h"

#include "engine/common.h"
#include "frame/legacy/stage_script.h"
#include "frame/sound_manager.h"
#include "frame/stage_controller.h"

#include <algorithm>

namespace kelp::legacy {

namespace {

constexpr float placingDelay = 0.1f;
constexpr const char* holderName = "ItemHidden";

// Null if the holder or the picture is missing; place() accepts that and does nothing.
Handle<Node> hiddenPicture(const std::string& item) {
    const Node* holder = findInScene(holderName);
    Node* picture = holder ? holder->find(item + "_アイテムアップ") : nullptr;
    if (!picture)
        logWarning("There is no picture of the item \"{}\".", item);
    return picture;
}

} // namespace

void StageItems::ItemstatALLOff() {
    for (const Handle<Node>& slot : ItemBoxs)
        slot->get<Image>().setSprite(itemFocusOffSprite);
    slotStates = {};
    ItemFocusObj = nullptr;
}

// With no free slot the picture stays where it is.
void StageItems::place(const Handle<Node>& picture) const {
    const auto free = std::ranges::find_if(ItemBoxs, [](const Handle<Node>& slot) { return slot->childCount() == 0; });
    if (!picture || free == ItemBoxs.end())
        return;
    picture->setParent(**free);
    picture->setPosition({});
}

void StageItems::ItemGet(const Node& obj) {
    ItemstatALLOff();
    place(hiddenPicture(obj.name()));
}

void StageItems::ItemGet2(Node& obj) {
    controller().part<StageScript>().ObjectEventDestroy(obj);
    ItemGet(obj);
}

void StageItems::ItemGet3(const std::string& str, Node& obj) {
    // The slot is filled 0.1 seconds later, so the script block starts before the picture has
    // moved.
    ItemGet5(str);
    controller().part<StageScript>().ObjectEvent(obj);
}

void StageItems::ItemGet4(const std::string& str) {
    logDebug("itemget4 == {}", str);
    logDebug("ItemHidden === {}", holderName);
    ItemstatALLOff();
    place(hiddenPicture(str));
}

void StageItems::ItemGet5(const std::string& str) {
    ItemstatALLOff();
    // The picture is looked up now, while the capture is made; the delay applies to the move
    // alone.
    callAfter(this, placingDelay, [this, picture = hiddenPicture(str)] { place(picture); });
}

void StageItems::ItemUse(Node& obj) {
    if (!tapSlotOf(obj))
        return;
    listener().ItemuseEvent(obj);
    controller().part<StageScript>().ObjectEvent(obj);
}

void StageItems::ItemUse2(Node& obj) {
    Node* match = findInScene("マッチ_アイテムアップ");
    if (!match || !tapSlotOf(*match))
        return;
    // The listener hears of the node that was handed in, but the script plays the second block's
    // node.
    listener().ItemuseEvent(obj);
    if (Node* secondBlock = findInScene("マッチ2_アイテムアップ"))
        controller().part<StageScript>().ObjectEvent(*secondBlock);
}

bool StageItems::tapSlotOf(Node& picture) {
    Node& slot = *picture.parent();
    for (const Handle<Node>& other : ItemBoxs)
        if (other->name() != slot.name())
            other->get<Image>().setSprite(itemFocusOffSprite);

    // Turns the slot's name into an index: "Item3" gives 2. A parent with another name ends the
    // tap without a use.
    std::size_t index = 0;
    while (index < slotStates.size() && slot.name() != fmt::format("Item{}", index + 1))
        ++index;
    if (index == slotStates.size())
        return false;

    // Clears all five states while keeping this slot's old one, so at most one slot is ever
    // focused or used. Tapping Item1 and then Item2 makes Item1 idle, and its next tap focuses it
    // again.
    const SlotState before = std::exchange(slotStates, {})[index];
    slot.get<Image>().setSprite(before == SlotState::Used ? itemFocusOffSprite : itemFocusOnSprite);
    // Repeated taps on one slot go round: Idle to Focused, Focused to Used, and Used back to Idle,
    // which the cleared array already holds. The second tap of the three is the one that returns
    // true.
    switch (before) {
    case SlotState::Idle:
        slotStates[index] = SlotState::Focused;
        ItemFocusObj = picture;
        break;
    case SlotState::Focused:
        slotStates[index] = SlotState::Used;
        for (Node* closeUp : ItemupWindow->at("View").children())
            closeUp->hide();
        break;
    case SlotState::Used: ItemFocusObj = nullptr; break;
    }
    return before == SlotState::Focused;
}

void StageItems::ZoomNotification(Node& obj) {
    listener().ZoomEvent(obj);
}

void StageItems::ItemWindowCloseNotification() {
    listener().ItemWindowCloseEvent();
    SoundManager::Instance().stopSE("water_loop");
}

} // namespace kelp::legacy
