#pragma once

#include "frame/mouse_event.h"
#include "frame/singleton.h"

#include <array>
#include <unordered_map>

namespace kelp {

class Scroll;
struct TouchInfo;

// Marks a node that has been registered with the click manager, and passes the manager's events to it while its button
// is interactable.
class MyClick : public Component {
public:
    // Whether a touch goes on to the registered nodes below this one.
    bool isBubble = false;

    // Gives the node a button and a hit area if it has none.
    void Setup();
    void send(MouseEventType type);

    void setInteractive(bool isInteractable);
    void setDownMeido(float brightness);
    void setDisableMeido(float brightness);

    // Removes what the node's own legacy::PointerTrigger does for that type. It has only a press and a drag.
    void removeEventListener(MouseEventType type);
    void removeListenerDown() { removeEventListener(MouseEventType::MOUSE_DOWN); }
    void removeListenerMove() { removeEventListener(MouseEventType::MOUSE_MOVE); }
};

// Turns the first finger into mouse-style events. Each touch walks the hit areas under it from the top and stops at the
// first that is not registered, so a pop's backdrop hides everything below it.
//
// OVER and OUT repeat on every frame, and CLICK comes before MOUSE_UP. Most screens register through bindClick() in
// click_bindings.h, which undoes the registration while they are hidden.
class MyClickManager : public Singleton<MyClickManager> {
public:
    using Target = const Handle<Node>&;

    // One callback for each node and type: a later one replaces the earlier.
    void addEventListener(MouseEventType type, Target obj, MouseCallback callback);
    void addEventListener(Target obj, MouseCallback callback);
    void addEventListenerDown(Target obj, MouseCallback callback);
    void addEventListenerUp(Target obj, MouseCallback callback);
    void addEventListenerMove(Target obj, MouseCallback callback);
    void addEventListenerOver(Target obj, MouseCallback callback);
    void addEventListenerOut(Target obj, MouseCallback callback);
    void addEventListenerDownUp(Target obj, MouseCallback downFunc, MouseCallback upFunc);

    // Removing any one type silences the node for all of them, until it is registered again.
    void removeEventListener(MouseEventType type, Target obj);
    // CLICK, MOUSE_DOWN and MOUSE_UP; the other callbacks stay stored.
    void removeEventListener(Target obj);
    void removeEventListenerDown(Target obj);
    void removeEventListenerUp(Target obj);
    void removeEventListenerMove(Target obj);
    void removeEventListenerDownUp(Target obj);
    void removeEventListenerAll();

    // Integer tags that tell a shared callback which node was tapped. An untagged node reads 0.
    void setKey(Target obj, int key) { records[obj].firstKey = key; }
    void setKeySUB(Target obj, int key) { records[obj].secondKey = key; }
    int getKey(const MouseEvent& ev) const;
    int getKeySUB(const MouseEvent& ev) const;

    // These do nothing to a node that has never been registered.
    static void setIsBubbleEvent(Target obj, bool isBubble);
    static void setClickFlg(Target obj, bool isInteractable);
    static void setDownMeido(Target obj, float brightness);
    static void setDisableMeido(Target obj, float brightness);

    static void SetMouseEnable(Target obj, bool isEnable);
    // Halves the brightness of every text at and below the node.
    static void SetDark(Target obj);
    // Makes those texts white.
    static void SetDefault(Target obj);
    static Color SetMultipleColor(Color color, float r, float g, float b, float a) { return color * Color{r, g, b, a}; }
    static Color SetDirectColor(Color, float r, float g, float b, float a) { return {r, g, b, a}; }

    // The registered node that a touch on this hit area reaches; null if the touch would stop there.
    Node* registeredOwnerOf(Target hit) const;

    void AppryDown(const TouchInfo& info);
    void AppryMove(const TouchInfo& info);
    void AppryUp(const TouchInfo& info);

    // A simpler walk for a caller that polls on every frame: no pressed list, no OVER and no OUT.
    void applyRaycast();
    // Hands `ev` on to the registered nodes that lie below `targetObj` under the pointer.
    void ApplyRayCast(MouseEventType type, Target targetObj, const MouseEvent& ev);
    // Logs the box that a new press lands on.
    static void searchRaycastTarget();

protected:
    void onFirstFrame() override;
    // A turn of the wheel goes where a touch at the pointer would, but only to scroll the first scroll on that way, and
    // whatever lies in a scroll's view or content hands it on to that scroll. It presses nothing, and while a finger is
    // down it does nothing at all.
    void onStep() override;

private:
    friend class MyClick;

    struct Record {
        std::array<MouseCallback, 6> callbacks;
        int firstKey = 0;
        int secondKey = 0;

        MouseCallback& operator[](MouseEventType type) { return callbacks.at(static_cast<std::size_t>(type) - 1); }
    };

    MouseCallback callbackOf(MouseEventType type, Target obj);
    void dispatch(MouseEventType type, Node& obj);
    void send(MouseEventType type, Target hit) const;
    bool isMapped(Target hit) const { return graList.contains(hit); }
    bool isPressed(Target hit) const;
    bool stopsWalk(Target hit) const;
    static Scroll* holderOf(const Node& hit, const std::vector<Scroll*>& scrolls);
    void forgetDestroyed();

    std::unordered_map<Handle<Node>, Record> records;
    // From the node that a finger hits to the registered node that owns it.
    std::unordered_map<Handle<Node>, Handle<Node>> graList;
    // The hit nodes that the current touch has pressed.
    std::vector<Handle<Node>> mouseDownObjs;
    std::size_t sizeOfNextSweep = 0;
    bool isDown = false;
};

} // namespace kelp
