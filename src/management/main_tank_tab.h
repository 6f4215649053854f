#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/event.h"
#include "frame/list_row.h"

#include <array>

namespace kelp {

class BTChangePop;
class Image;
class Scroll2;
class Text;
class UpGradeWindowMng;

// The Main Tank tab: the owned main-tank animals and their bonus, and the ways to redecoration and to the capsules.
class BigTankTab : public Component {
public:
    // Also sets the window's links.
    static BigTankTab& build(Node& parent, UpGradeWindowMng& window);

    Handle<Scroll2> iScroll;
    // The bonus of all of them together.
    Handle<Text> PerText;
    Handle<Node> DressButton;
    Handle<Node> GachaButton;
    Handle<BTChangePop> changePop;

    // At most once between two refreshes.
    Event<> GachaClicked;

    void Reflesh();
    void OnDressButton();
    void OnGachaButton();

protected:
    void onWake() override;

private:
    bool gachaClicked = false;
};

// One animal.
class BFItem : public Component {
public:
    static BFItem& build(Node& parent, Vec2 at);

    Handle<Text> NameText;
    Handle<Image> CharaImage;
    Handle<Text> AbiText;

    void SetBFType(int type);

private:
    static constexpr Vec2 pictureBox{256.0f, 100.0f};
};

// A row of the list.
class BFLineItem : public Component, public INode {
public:
    static constexpr int cellCount = 2;

    std::array<Handle<BFItem>, cellCount> bFItems;

    void OnUpdateData(int index, int Range) override;
    void SetMyData(int index);
};

} // namespace kelp
