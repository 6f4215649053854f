#pragma once

#include "ui/pop_window.h"

#include <vector>

namespace kelp {

class BigTankSubSelectPop;
class BTChangePop;
class Image;
class Text;

// The picture and name of a small-tank animal.
class CompanionCard : public Component {
public:
    Handle<Image> CharaImage;
    Handle<Text> NameText;

protected:
    // -1 is none.
    void showAnimal(int type);

    int fishType = -1;
};

// One of the redecoration window's two companion slots.
class SubCharaMini : public CompanionCard {
public:
    Handle<Node> ChangeButton;
    Handle<BTChangePop> parentPop;
    int myIdx = 0;

    // Shows the companion of slot 0 or 1.
    void SetIndex(int idx);

protected:
    void onWake() override;
};

// A candidate in the companion window.
class SubSelItem : public CompanionCard {
public:
    static SubSelItem& build(BigTankSubSelectPop& pop);

    Handle<Node> SelectButton;
    Handle<BigTankSubSelectPop> parentPop;

    void SetType(int type) { showAnimal(type); }

protected:
    void onWake() override;
};

// Offers the first few small-tank animals for a companion slot.
class BigTankSubSelectPop : public PopWindow {
public:
    static BigTankSubSelectPop& build(Node& parent);

    Handle<Node> ItemArea;
    Handle<BTChangePop> btPop;

    // Lists the owned candidates that are in neither slot. False if there is none.
    bool InitItems(int currentFishTypeIn, int anotherFishType, int subIdx);
    void SetReplaced(int fishType);

protected:
    void setUp() override { closeSound = {}; }

private:
    std::vector<Handle<SubSelItem>> changeItems;
    // The slot that is being changed.
    int targetidx = 0;
};

} // namespace kelp
