#pragma once

#include "frame/legacy/stage_part.h"

#include <array>

namespace kelp {
class Text;
}

namespace kelp::legacy {

// Walks between rooms behind a fade. Room n is the node "Room_0n" with its background "Bg0n"; the current ones lie at
// the origin and the others wait off the screen.
class StageRooms : public StagePart {
public:
    std::array<std::string, 8> roomsstring{"自室", "玄関", "縁側", "分かれ道", "本部", "公園", "休憩所", "河原"};
    Handle<Text> roomText;
    // Hidden during a change.
    Handle<Node> TargetObject;

    // `obj` is an exit: a child of the current room, named with the number of the room that it leads to.
    void roomChangeEvent(const Node& obj);
    // Pauses the node's box for a second.
    void wait_off_colider_fire(Node& obj);

private:
    struct Room {
        Handle<Node> contents;
        Handle<Node> background;
    };

    static Room findRoom(std::string_view digits);
    Task roomChange(Room from, Room to, std::string name, float f);
    void setChanging(bool isChanging) const;
};

// The window between two stages, with its medium rectangle.
class StageJoint : public StagePart {
public:
    Handle<Node> JointWindow;
    Handle<Node> BlackBg;
    std::vector<Handle<Node>> JointPart;
    // Where the ad goes in the menu and in this window.
    Handle<Node> ad600_menu;
    Handle<Node> ad600_joint;

    void showJointWindow();
    // These act after a short wait.
    void showJointparts();
    void adshow600_menu();
    void adshow600_joint();
};

} // namespace kelp::legacy
