/*
 * Turns touches and wheel turns into calls of the callbacks registered for nodes. Each node hit is
 * looked up in graList for its registered owner; the event then passes through the owner's
 * MyClick, which checks the button, to dispatch(), which finds the callback in records.
 * AppryDown() fills the list of pressed nodes that AppryMove() and AppryUp() compare their own
 * hits with, so the three must follow the order of a touch. Callbacks may register or remove nodes
 * in the middle of a walk, so owners are looked up afresh at each step.
 */
#include "frame/click_manager.h"

#include "engine/common.h"
#include "engine/input/box_trigger.h"
#include "engine/input/button.h"
#include "engine/input/hit_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frame/legacy/pointer_trigger.h"
#include "frame/scroll.h"
#include "frame/touch_input.h"

#include <algorithm>

namespace kelp {

using enum MouseEventType;

namespace {

MyClick* clickOf(const Handle<Node>& obj) {
    return obj ? obj->findComponent<MyClick>() : nullptr;
}

std::vector<Handle<Node>> hitsUnder(Vec2 screenPoint) {
    return raycast(screenToWorld(screenPoint));
}

} // namespace

// The white tint keeps a disabled button from being dimmed until setDisableMeido() sets another.
// Touches land on hitNode(), which need not be this node, so the hit area goes there.
void MyClick::Setup() {
    Button& button = node().getOrAdd<Button>();
    button.disabledTint = Color::white();
    button.hitNode().getOrAdd<HitArea>();
}

// A button that is not interactable drops the event here, yet it still stops a touch or lets it
// through by isBubble, because the walks do not look at the button.
void MyClick::send(MouseEventType type) {
    if (node().get<Button>().isInteractable)
        MyClickManager::Instance().dispatch(type, node());
}

void MyClick::setInteractive(bool isInteractable) {
    node().get<Button>().isInteractable = isInteractable;
}

void MyClick::setDownMeido(float brightness) {
    node().get<Button>().pressedTint = Color::grey(brightness);
}

void MyClick::setDisableMeido(float brightness) {
    node().get<Button>().disabledTint = Color::grey(brightness);
}

void MyClick::removeEventListener(MouseEventType type) {
    auto* trigger = node().findComponent<legacy::PointerTrigger>();
    if (trigger && type == MOUSE_DOWN)
        trigger->onDown = nullptr;
    if (trigger && type == MOUSE_MOVE)
        trigger->onDrag = nullptr;
}

void MyClickManager::onFirstFrame() {
    if (!claimInstance())
        return;
    TouchInput& touch = TouchInput::Instance();
    touch.Started.subscribe(this, &MyClickManager::AppryDown);
    touch.Ended.subscribe(this, &MyClickManager::AppryUp);
    touch.Moved.subscribe(this, &MyClickManager::AppryMove);
}

void MyClickManager::onStep() {
    const std::optional<WheelTurn> wheel = input().wheel();
    if (!wheel || isDown)
        return;
    // Scrolls are gathered from all the hits, even those beneath a node that stops touches; the
    // second loop decides which one the wheel can reach.
    const std::vector<Handle<Node>> hits = hitsUnder(wheel->position);
    std::vector<Scroll*> scrolls;
    for (Target hit : hits) {
        Node* owner = registeredOwnerOf(hit);
        auto* scroll = owner ? owner->findComponent<Scroll>() : nullptr;
        if (scroll && owner->get<Button>().isInteractable)
            scrolls.push_back(scroll);
    }
    for (Target hit : hits) {
        // Asked before the stop test, so an unregistered or non-bubbling node inside a scroll
        // still turns that scroll.
        if (Scroll* scroll = holderOf(*hit, scrolls)) {
            scroll->turnWheel(wheel->notches);
            return;
        }
        if (!isMapped(hit) || stopsWalk(hit))
            break;
    }
}

// A sign, a badge or a row's button does not scroll itself, so the wheel over it turns the nearest scroll whose view or
// content holds it, as it would turn the view beside it. The content counts as well as the view, because the hall's
// content does not lie within its scroller.
Scroll* MyClickManager::holderOf(const Node& hit, const std::vector<Scroll*>& scrolls) {
    for (const Node* holder = &hit; holder; holder = holder->parent()) {
        const auto holds = [holder](const Scroll* scroll) {
            return &scroll->node() == holder || scroll->targetObj.get() == holder;
        };
        // Climbing one parent at a time lets the innermost scroll win. If two match at the same
        // node, the one that was hit first is taken.
        if (const auto scroll = std::ranges::find_if(scrolls, holds); scroll != scrolls.end())
            return *scroll;
    }
    return nullptr;
}

void MyClickManager::addEventListener(MouseEventType type, Target obj, MouseCallback callback) {
    if (!obj->findComponent<MyClick>())
        obj->add<MyClick>().Setup();
    records[obj][type] = std::move(callback);
    // Written on every registration, which also brings back a node that removeEventListener() took
    // out, along with the callbacks still in its record.
    graList[obj->get<Button>().hitNode()] = obj;
    if (records.size() >= sizeOfNextSweep)
        forgetDestroyed();
}

// The manager outlives every scene, and not every screen takes its registrations back.
void MyClickManager::forgetDestroyed() {
    std::erase_if(records, [](const auto& entry) { return !entry.first; });
    std::erase_if(graList, [](const auto& entry) { return !entry.first; });
    // Doubling spaces the sweeps out: 40 live records put the next one at 144. The limit starts at
    // 0, so the first registration sweeps as well.
    sizeOfNextSweep = 2 * records.size() + 64;
}

void MyClickManager::addEventListener(Target obj, MouseCallback callback) {
    addEventListener(CLICK, obj, std::move(callback));
}

void MyClickManager::addEventListenerDown(Target obj, MouseCallback callback) {
    addEventListener(MOUSE_DOWN, obj, std::move(callback));
}

void MyClickManager::addEventListenerUp(Target obj, MouseCallback callback) {
    addEventListener(MOUSE_UP, obj, std::move(callback));
}

void MyClickManager::addEventListenerMove(Target obj, MouseCallback callback) {
    addEventListener(MOUSE_MOVE, obj, std::move(callback));
}

void MyClickManager::addEventListenerOver(Target obj, MouseCallback callback) {
    addEventListener(MOUSE_OVER, obj, std::move(callback));
}

void MyClickManager::addEventListenerOut(Target obj, MouseCallback callback) {
    addEventListener(MOUSE_OUT, obj, std::move(callback));
}

void MyClickManager::addEventListenerDownUp(Target obj, MouseCallback downFunc, MouseCallback upFunc) {
    addEventListenerUp(obj, std::move(upFunc));
    addEventListenerDown(obj, std::move(downFunc));
}

// The record stays, with its tags and its other callbacks; only the link from the hit node goes.
// If that node can still be hit, it now ends a walk as any unregistered one does.
void MyClickManager::removeEventListener(MouseEventType type, Target obj) {
    MyClick* click = clickOf(obj);
    if (!click)
        return;
    click->removeEventListener(type);
    records[obj][type] = nullptr;
    graList.erase(obj->get<Button>().hitNode());
}

void MyClickManager::removeEventListener(Target obj) {
    removeEventListener(CLICK, obj);
    removeEventListenerDownUp(obj);
}

void MyClickManager::removeEventListenerDown(Target obj) {
    removeEventListener(MOUSE_DOWN, obj);
}

void MyClickManager::removeEventListenerUp(Target obj) {
    removeEventListener(MOUSE_UP, obj);
}

void MyClickManager::removeEventListenerMove(Target obj) {
    removeEventListener(MOUSE_MOVE, obj);
}

void MyClickManager::removeEventListenerDownUp(Target obj) {
    removeEventListenerUp(obj);
    removeEventListenerDown(obj);
}

// Tags survive, because the records stay and only their callbacks are emptied. With the pressed
// list gone, a touch under way ends without CLICK or OUT.
void MyClickManager::removeEventListenerAll() {
    mouseDownObjs.clear();
    graList.clear();
    for (auto& [obj, record] : records)
        record.callbacks = {};
}

int MyClickManager::getKey(const MouseEvent& ev) const {
    return records.contains(ev.target) ? records.at(ev.target).firstKey : 0;
}

int MyClickManager::getKeySUB(const MouseEvent& ev) const {
    return records.contains(ev.target) ? records.at(ev.target).secondKey : 0;
}

void MyClickManager::setIsBubbleEvent(Target obj, bool isBubble) {
    if (MyClick* click = clickOf(obj))
        click->isBubble = isBubble;
}

void MyClickManager::setClickFlg(Target obj, bool isInteractable) {
    if (MyClick* click = clickOf(obj))
        click->setInteractive(isInteractable);
}

void MyClickManager::setDownMeido(Target obj, float brightness) {
    if (MyClick* click = clickOf(obj))
        click->setDownMeido(brightness);
}

void MyClickManager::setDisableMeido(Target obj, float brightness) {
    if (MyClick* click = clickOf(obj))
        click->setDisableMeido(brightness);
}

// Goes straight to the button, so it also works on a node that was never registered.
void MyClickManager::SetMouseEnable(Target obj, bool isEnable) {
    if (auto* button = obj->findComponent<Button>())
        button->isInteractable = isEnable;
}

// Multiplies the present colour, so repeated calls add up: a brightness of 0.8 becomes 0.4, then
// 0.2. SetDefault() sets white whatever the colour was before.
void MyClickManager::SetDark(Target obj) {
    for (Text* text : obj->findAllBelow<Text>())
        text->setColor(text->color() * Color::grey(0.5f));
}

void MyClickManager::SetDefault(Target obj) {
    for (Text* text : obj->findAllBelow<Text>())
        text->setColor(Color::white());
}

Node* MyClickManager::registeredOwnerOf(Target hit) const {
    return isMapped(hit) ? graList.at(hit).get() : nullptr;
}

bool MyClickManager::isPressed(Target hit) const {
    return std::ranges::find(mouseDownObjs, hit) != mouseDownObjs.end();
}

// Also false for an unregistered hit, so the walks test isMapped() as well.
bool MyClickManager::stopsWalk(Target hit) const {
    const MyClick* click = clickOf(registeredOwnerOf(hit));
    return click && !click->isBubble;
}

void MyClickManager::send(MouseEventType type, Target hit) const {
    if (MyClick* click = clickOf(registeredOwnerOf(hit)))
        click->send(type);
}

// A copy, because a callback may remove or replace itself.
MouseCallback MyClickManager::callbackOf(MouseEventType type, Target obj) {
    // Uses find() so that asking about an unknown node does not add a record for it.
    const auto record = records.find(obj);
    return record == records.end() ? nullptr : record->second[type];
}

void MyClickManager::dispatch(MouseEventType type, Node& obj) {
    const MouseCallback callback = callbackOf(type, obj);
    if (!callback)
        return;
    // Measured from the middle of the view: a pointer at world x 100, with the view centred on 20,
    // gives 80.
    const Vec2 point = screenToWorld(input().pointer()) - screenView().center();
    callback({point.x, point.y, obj, obj});
}

void MyClickManager::AppryDown(const TouchInfo& info) {
    mouseDownObjs.clear();
    for (Target hit : hitsUnder(info.screenPoint)) {
        if (!isMapped(hit))
            break;
        send(MOUSE_DOWN, hit);
        // Looked up again because the callback may have unregistered the node; only one that is
        // still registered counts as pressed.
        if (registeredOwnerOf(hit))
            mouseDownObjs.push_back(hit);
        if (stopsWalk(hit))
            break;
    }
    // Set even if nothing was hit, because it also holds back the wheel in onStep().
    isDown = true;
}

void MyClickManager::AppryMove(const TouchInfo& info) {
    // Starts with every pressed node and loses those the finger still reaches. Press A and slide
    // to B: B gets OVER and A gets OUT. Slide back and A gets MOVE, since it stays pressed until
    // the finger lifts.
    std::vector<Handle<Node>> notReached = mouseDownObjs;
    for (Target hit : hitsUnder(info.screenPoint)) {
        if (!isMapped(hit))
            break;
        std::erase(notReached, hit);
        send(isPressed(hit) ? MOUSE_MOVE : MOUSE_OVER, hit);
        if (stopsWalk(hit))
            break;
    }
    for (Target hit : notReached)
        send(MOUSE_OUT, hit);
}

void MyClickManager::AppryUp(const TouchInfo& info) {
    for (Target hit : hitsUnder(info.screenPoint)) {
        if (!isMapped(hit))
            break;
        // Skips the stop test too, so a registered node that came to lie on top after the press
        // does not keep the pressed one below from its CLICK.
        if (!isPressed(hit))
            continue;
        send(CLICK, hit);
        // A click may unregister its own node, for example by hiding a screen that used
        // bindClick(). MOUSE_UP and the nodes below are then left out, and the last loop has no
        // effect on it, as send() finds no owner.
        if (!isMapped(hit))
            break;
        send(MOUSE_UP, hit);
        std::erase(mouseDownObjs, hit);
        if (stopsWalk(hit))
            break;
    }
    // What remains was pressed but not clicked. The list is emptied first, so a callback that
    // changes it cannot disturb this loop.
    for (Target hit : std::exchange(mouseDownObjs, {}))
        send(MOUSE_OUT, hit);
    isDown = false;
}

void MyClickManager::applyRaycast() {
    const auto walk = [this](std::initializer_list<MouseEventType> types) {
        for (Target hit : hitsUnder(input().pointer())) {
            if (*types.begin() != MOUSE_DOWN)
                logDebug("{}", hit->name());
            if (!isMapped(hit))
                break;
            // Each hit gets both CLICK and MOUSE_UP before the walk goes deeper. CLICK goes to
            // whatever lies under the release, wherever the press began.
            for (const MouseEventType type : types)
                send(type, hit);
            if (stopsWalk(hit))
                break;
        }
    };
    if (input().wasPressed()) {
        walk({MOUSE_DOWN});
        isDown = true;
    } else if (input().wasReleased()) {
        walk({CLICK, MOUSE_UP});
        isDown = false;
    } else if (isDown) {
        walk({MOUSE_MOVE});
    }
}

void MyClickManager::ApplyRayCast(MouseEventType type, Target targetObj, const MouseEvent& ev) {
    bool isBelowTarget = false;
    for (Target hit : hitsUnder(input().pointer())) {
        if (!isMapped(hit))
            break;
        // The target gets nothing itself, but the stop test below applies to it, so it must bubble
        // for `ev` to go any further. Registered nodes above it do not stop the walk. Callbacks
        // are called without MyClick, so disabled buttons receive `ev` too, unchanged.
        if (!isBelowTarget)
            isBelowTarget = registeredOwnerOf(hit) == targetObj.get();
        else if (const MouseCallback callback = callbackOf(type, registeredOwnerOf(hit)))
            callback(ev);
        if (isBelowTarget && stopsWalk(hit))
            break;
    }
}

void MyClickManager::searchRaycastTarget() {
    if (!input().wasPressed())
        return;
    if (const auto hits = raycastBoxes(screenToWorld(input().pointer())); !hits.empty())
        logDebug("RaycastのHitターゲットは{}", hits.front()->path());
}

} // namespace kelp
