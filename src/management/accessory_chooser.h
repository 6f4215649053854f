#pragma once

#include "management/accessory_views.h"
#include "ui/paged_pop.h"

#include <vector>

namespace kelp {

// One cell of the chooser: an accessory, or with index 0 the choice of none.
class AcceSelThumbnail : public Component {
public:
    static AcceSelThumbnail& build(Node& parent, std::string name, Vec2 at);

    AccessoryIcon icon;
    Handle<Node> DefItem;
    Handle<Node> NoneItem;
    Handle<Node> SelItem;
    Handle<Node> TouchArea;

    Event<int> Touched;

    void SetIndex(int curSelIndex, int indexIn);
    void Refresh(int curSelIndex) { SelItem->setShown(curSelIndex == index); }

protected:
    void onWake() override;

private:
    int index = 0;
};

// Picks one of the obtained accessories for a slot of the main tank. `Closed` is raised as its fade begins.
class AcceSelectPop : public PagedPop {
public:
    static AcceSelectPop& build(Node& parent);

    std::vector<Handle<AcceSelThumbnail>> acceThumbnails;
    Handle<Node> DecideButton;
    Handle<Node> ToAcceButton;
    Handle<PopWindow> accePop;

    // For those who hear it close: 1 if the player left for the accessory book.
    int toAcce = 0;

    // The slot, 1 to 3.
    void SetIndex(int indexIn);
    void Refresh();

protected:
    void setUp() override;
    void onOpening() override;
    void fillPage() override;

private:
    void RefreshIndexList();
    void OnTouchThumbnail(int index);
    void OnDecideButton();
    void OnToAcceButton();

    int acceIndex = 0;
    int curSelIndex = 0;
    std::vector<int> indexList;
};

// One of the three accessory slots in the redecoration window.
class AcceSelector : public Component {
public:
    // Fills the node's rectangle.
    static AcceSelector& build(Node& slot, AcceSelectPop& chooser, std::string caption);

    AccessoryIcon icon;
    Handle<Node> SetItem;
    Handle<Node> NoneItem;
    Handle<Node> TouchArea;
    Handle<AcceSelectPop> acceSelectPop;

    void Refresh(int myIndex);

protected:
    void onWake() override;

private:
    void OnTouch();
    void OnSelected() { Refresh(acceIndex); }

    int acceIndex = 0;
};

} // namespace kelp
