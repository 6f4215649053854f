#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace kelp {

class Image;

// The colour of the light that a tank of this theme throws on the floor.
Color themeLight(int theme);

// One decoration; its code picks its picture.
class ItemSetting : public Component {
public:
    void setType(int type);
};

// The scenery of one tank: the water behind the animals and the decorations among them.
class ItemContainer : public Component {
public:
    // How far the decorations' origin lies below the centre of the water.
    static constexpr float depthBelowCenter = 53.0f;

    static ItemContainer& build(Node& parent, Vec2 at);

    Handle<Image> backdrop;

    // A theme number that has no name leaves the tank bare.
    void SetTheme(int theme, int tankType);

private:
    std::vector<Handle<ItemSetting>> items;
};

// A picture of a small tank in a theme, for pops. It is 200 x 164 and centred on its node.
class TankTheme : public Component {
public:
    static TankTheme& build(Node& parent, Vec2 at = {});

    Handle<Image> backdrop;
    Handle<Node> ItemArea;

    void SetTheme(int theme);

private:
    void SetItemImg(std::size_t index, int type);

    std::vector<Handle<Image>> items;
};

} // namespace kelp
