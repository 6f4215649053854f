#pragma once

#include "engine/assets/sprite.h"
#include "frame/legacy/stage_part.h"

#include <array>

namespace kelp::legacy {

// The five item slots. An item's picture waits under the node "ItemHidden" until it is got; one tap then focuses it and
// a second uses it.
class StageItems : public StagePart {
public:
    // Named "Item1" to "Item5", each with an Image. A slot without a child is free.
    std::vector<Handle<Node>> ItemBoxs;
    Sprite itemFocusOffSprite;
    Sprite itemFocusOnSprite;
    // The close-up window; its child "View" holds the pictures.
    Handle<Node> ItemupWindow;
    Handle<Node> ItemFocusObj;

    void ItemstatALLOff();

    // The item that is named like the node.
    void ItemGet(const Node& obj);
    // With the node's script block, which destroys it.
    void ItemGet2(Node& obj);
    // With the node's script block, and a moment later.
    void ItemGet3(const std::string& str, Node& obj);
    void ItemGet4(const std::string& str);
    // A moment later.
    void ItemGet5(const std::string& str);

    // `obj` is a picture in a slot.
    void ItemUse(Node& obj);
    // The match, which has a second script block for this.
    void ItemUse2(Node& obj);

    void ZoomNotification(Node& obj);
    void ItemWindowCloseNotification();

private:
    enum class SlotState { Idle, Focused, Used };

    void place(const Handle<Node>& picture) const;
    // Answers whether this tap used the item.
    bool tapSlotOf(Node& picture);

    std::array<SlotState, 5> slotStates{};
};

} // namespace kelp::legacy
