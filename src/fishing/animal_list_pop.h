#pragma once

#include "fishing/animal_cells.h"
#include "ui/pop_window.h"

namespace kelp {

class Scroll2;

// Lists the animals of one stage, with how many of each the player has and which are in the water now.
class FoundFishPop : public PopWindow {
public:
    static FoundFishPop& build(Node& parent);

    // The list scrolls, so these stay hidden.
    Handle<Node> PageUpButton;
    Handle<Node> PageDownButton;
    Handle<Scroll2> iScroll;

    // `fishTypesIn` are the animals in the water; `forceNonNowIn` leaves them unmarked.
    void SetFishTypes(int stageNoIn, std::vector<int> fishTypesIn, bool forceNonNowIn);
    // -1 past the end.
    int GetFishType(int index) const;
    bool GetIsNow(int index) const;

protected:
    void setUp() override;

private:
    void SetPageItem();

    int stageNo = 0;
    std::vector<int> fishTypes;
    std::vector<int> fishTypesNow;
    bool forceNonNow = false;
};

class FoundFishItem : public AnimalCell {
public:
    // The looks of an animal that the player has, and of one still to be caught.
    Handle<Node> Default;
    Handle<Text> Default_CountText;
    Handle<Node> New;
    // It is in the water now.
    Handle<Node> NewMark;

    void SetFishType(int fishType, bool isNow) const;
};

class FoundFishLineItem : public PairRow<FoundFishItem> {
public:
    Handle<FoundFishPop> parentPop;

protected:
    bool fill(FoundFishItem& cell, int position) const override;
};

class LivingFishItem : public AnimalCell {
public:
    void SetFishType(int type) const;
};

// The same animals as plain rows that do not scroll. No button opens it.
class FishListPop : public PopWindow {
public:
    static FishListPop& build(Node& parent);

    std::vector<Handle<LivingFishItem>> fishItems;

    void SetStageNo(int stageNo) const;
};

} // namespace kelp
