#pragma once

#include "engine/scene/node.h"

namespace kelp {

class Image;
class Text;

// An accessory's icon and its name on two lines, as the book, the chooser and the slots show it.
struct AccessoryIcon {
    // The picture is placed in a cell of 80 x 80, which its parent then zooms to show it whole in `box`.
    Handle<Image> IconImage;
    Vec2 box;
    Handle<Text> NameText1;
    Handle<Text> NameText2;

    // The name's two lines are centred on the origin of `nameParent`.
    static AccessoryIcon build(Node& iconParent, Vec2 box, Node& nameParent, float nameWidth);

    void show(int accessory) const;
};

// The large picture and the one-line name of the pops about one accessory.
void showLargeAccessory(int accessory, Image& picture, Text& name);

// The picture's colour: a silhouette while it is locked, dim until it is obtained.
Color accessoryColor(int state);

} // namespace kelp
