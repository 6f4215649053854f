/*
 * Changes rooms by swapping node positions in the middle of a fade, and runs the joint window with
 * its ads. An exit's name and its parent's name give the two rooms; roomChange() then locks the
 * input, swaps, tells the listener and unlocks. The joint window's delayed methods work through
 * callAfter().
 */
#include "frame/legacy/stage_rooms.h"

#include "ads/ad_manager.h"
#include "engine/common.h"
#include "frame/click_manager.h"
#include "frame/fade_manager.h"
#include "frame/legacy/small_components.h"
#include "frame/sound_manager.h"
#include "frame/stage_controller.h"
#include "frame/value_text.h"

namespace kelp::legacy {

namespace {

constexpr float roomFadeSeconds = 0.5f;
constexpr float jointPartsDelay = 2.5f;
constexpr float rectangleDelay = 1.0f;

// The current node takes over the waiting place of the next one, so that place has to be read
// before the next node moves to the origin.
void bringIn(Node& next, Node& current) {
    current.setPosition(next.position());
    next.setPosition({});
}

} // namespace

StageRooms::Room StageRooms::findRoom(std::string_view digits) {
    return {findInScene(fmt::format("Room_{}", digits)), findInScene(fmt::format("Bg{}", digits))};
}

// Exit "3" under "Room_02" leads from Room_02 and Bg02 to Room_03 and Bg03, with the third name,
// at index 2, as the title.
void StageRooms::roomChangeEvent(const Node& obj) {
    const int number = valueFromText<std::int32_t>(obj.name()).value_or(0);
    const Room from = findRoom(splitText(obj.parent()->name(), "_").back());
    const Room to = findRoom("0" + obj.name());
    // A name that is no number counts as 0 and is turned away here, which also keeps the index
    // below within roomsstring.
    if (number < 1 || number > std::ssize(roomsstring) || !from.contents || !from.background || !to.contents ||
        !to.background) {
        logWarning("The exit {} leads nowhere.", obj.path());
        return;
    }
    start(roomChange(from, to, roomsstring[static_cast<std::size_t>(number - 1)], roomFadeSeconds));
}

// The rooms and the name are taken by value because the coroutine goes on after roomChangeEvent()
// has returned.
Task StageRooms::roomChange(Room from, Room to, std::string name, float f) {
    SoundManager::Instance().stopSEAll();
    setChanging(true);
    FadeManager::Instance().LoadRoom(f);
    co_await seconds(f);

    // Half of the time has passed: with 0.5 seconds the swap comes at 0.5 and the input returns at
    // 1.0.
    bringIn(*to.contents, *from.contents);
    bringIn(*to.background, *from.background);
    roomText->setText(std::move(name));
    co_await seconds(f);

    // The boxes come back before the listener is told, so a listener that switches one off, as
    // FloorListener does, has the last word.
    controller().roomBoxCollider2DOn();
    listener().RoomMoveEvent(*to.background);
    setChanging(false);
}

void StageRooms::setChanging(bool isChanging) const {
    // The wall is optional; it is shown for as long as the change lasts.
    if (const Handle<Node>& wall = controller().DumyWall)
        wall->setShown(isChanging);
    // The top frame may lie inside the target, so it is looked up while that is shown.
    TargetObject->show();
    for (const char* path : {"UI_top_frame/Hint", "UI_top_frame/Menu"})
        if (Node* button = findInScene(path))
            MyClickManager::SetMouseEnable(button, !isChanging);
    // Sets the final state after the lookups, as the target was shown for them in either case.
    TargetObject->setShown(!isChanging);
}

void StageRooms::wait_off_colider_fire(Node& obj) {
    start(wait_off_colider(1.0f, obj));
}

void StageJoint::showJointWindow() {
    BlackBg->hide();
    JointWindow->show();
    AdManager::Instance().ShowRectan(ad600_joint);
    AdManager::Instance().CloseFooter();
}

void StageJoint::showJointparts() {
    callAfter(this, jointPartsDelay, [this] {
        AdManager::Instance().ShowRectan(ad600_joint);
        for (const Handle<Node>& part : JointPart) {
            part->show();
            MyClickManager::SetMouseEnable(part, true);
        }
        // The frame may be missing; it is hidden when sinsaCheck() answers false.
        if (Node* frame = JointWindow->find("menu_rectangle_frame"); frame && !AdManager::Instance().sinsaCheck())
            frame->hide();
    });
}

void StageJoint::adshow600_menu() {
    callAfter(this, rectangleDelay, [this] { AdManager::Instance().ShowRectan(ad600_menu); });
}

void StageJoint::adshow600_joint() {
    callAfter(this, rectangleDelay, [this] { AdManager::Instance().ShowRectan(ad600_joint); });
}

} // namespace kelp::legacy
