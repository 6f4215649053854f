#pragma once

#include "fishing/animal_cells.h"
#include "ui/pop_window.h"

namespace kelp {

class FishingScene;
class Scroll2;

// Lists a visit's catch by species, in the order in which they were first caught.
class DetailPop : public PopWindow {
public:
    static DetailPop& build(Node& parent, FishingScene& fs);

    // The list scrolls, so there is one page and these stay hidden.
    Handle<Node> UpButton;
    Handle<Node> DownButton;
    Handle<Scroll2> iScroll;

    // Every animal caught, and the size of each.
    void SetHitList(const std::vector<int>& list, const std::vector<int>& sizeListIn);

    // -1 past the end.
    int GetFishType(int index) const { return speciesAt(index).fishType; }
    int GetFishCount(int index) const { return speciesAt(index).count; }
    int GetFishSize(int index) const { return speciesAt(index).largestSize; }

protected:
    void setUp() override;

private:
    struct Species {
        int fishType = -1;
        int count = -1;
        int largestSize = -1;
    };

    Species speciesAt(int index) const { return index < std::ssize(species) ? species.at(index) : Species{}; }
    void RefleshPage();

    std::vector<Species> species;
};

class DetailItem : public AnimalCell {
public:
    Handle<Text> CountText;
    Handle<Text> SizeText;
    Handle<Node> NewMark;

    void SetFishType(int fishType, int cnt, int size, bool isNew) const;
};

class DetailLineItem : public PairRow<DetailItem> {
public:
    Handle<DetailPop> parentPop;
    Handle<FishingScene> fs;

protected:
    bool fill(DetailItem& cell, int position) const override;
};

} // namespace kelp
