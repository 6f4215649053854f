#pragma once

#include "management/accessory_views.h"
#include "management/book_pop.h"

namespace kelp {

class AcceGetPop;
class AcceSelectPop;
class AcceSubPop;
class CurtainAnime;
class UpGradeWindowMng;

// One accessory on the book's shelves. Showing it with its condition met is what unlocks it.
class AcceThumbnail : public BookCard {
public:
    static AcceThumbnail& build(Node& parent, std::string name, float y);

    AccessoryIcon icon;
    Handle<Node> Base;
    Handle<Node> Cover;
    Handle<Node> NameBase;
    Handle<Node> LockBase;
    Handle<Node> LockCover;
    Handle<Node> LockNameBase;
    Handle<Node> UnrelMask;
    Handle<Node> SoldMark;
    Handle<Node> AttentionMark;

    // The accessory and its state; never for one that is obtained.
    Event<int, int> Touched;

    void SetIndex(int indexIn) override;
    void Refresh();

protected:
    void OnTouch() override;

private:
    int stat = 0;
};

// The accessory book. The redecoration window opens over it, unless both were reached from the management window.
class AccePop : public BookPop {
public:
    // With the detail pop and the unboxing above it.
    static AccePop& build(Node& parent);

    AccePop();

    Handle<Node> ToBTButton;
    Handle<AcceSubPop> subPop;
    Handle<AcceGetPop> getPop;
    Handle<UpGradeWindowMng> ugwMng;
    Handle<PopWindow> bTChangePop;
    Handle<AcceSelectPop> acceSelectPop;
    Handle<CurtainAnime> curtainAnime;

    void Refresh();

protected:
    void setUp() override;
    void onClosing() override;

private:
    void OnTouchThumbnail(int index, int stat);
    void OnToBTButton();
    void OnCloseGetPop(int toBt);
};

// Introduces accessories, once.
class AcceTutorialPop : public PopWindow {
public:
    static AcceTutorialPop& build(Node& parent);

protected:
    void onOpening() override;
    void onClosing() override;
};

} // namespace kelp
