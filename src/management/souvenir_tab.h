#pragma once

#include "frame/list_row.h"
#include "management/souvenirs.h"

#include <array>

namespace kelp {

class PriceTag;
class Scroll2;
class Text;
class UpGradeWindowMng;
class stage1;

// One souvenir's card: locked, on offer, or developed and then perhaps a favourite.
class OmiyageItem : public Component {
public:
    static OmiyageItem& build(Node& parent, Vec2 at, Handle<stage1> st1);

    // The grounds of a developed card and of any other.
    Handle<Node> Base;
    Handle<Node> Base2;
    Handle<Text> TitleText;
    SouvenirView view;
    Handle<Node> AbiObj;
    Handle<Text> AbiText;

    Handle<Node> LockObj;
    Handle<PriceTag> DevButton;
    Handle<Node> RelObj;
    Handle<Text> ExpText;
    Handle<Node> FavButton;
    Handle<Node> FabButton_OnImg;

    Handle<stage1> st1;

    int index() const { return index_; }
    void SetItemIndex(int indexIn);
    void SetReleased();

protected:
    void onWake() override;
    void onEnable() override { SetItemIndex(index_); }

private:
    void showLayout(int state);
    void OnDevButton();
    void OnFavButton();

    int index_ = -1;
};

// A row of the souvenir list.
class OmiyageLineItem : public Component, public INode {
public:
    static constexpr int cardsPerRow = 3;

    std::array<Handle<OmiyageItem>, cardsPerRow> items;

    void OnUpdateData(int index, int Range) override;
    void SetMyData(int index);
};

// The management window's Souvenirs tab.
class OmiyageTabObj : public Component {
public:
    static OmiyageTabObj& build(Node& parent, UpGradeWindowMng& window, stage1& st1);

    Handle<Scroll2> iScroll;

    // Scrolls to the latest developments, unless they are near the top.
    void Refresh();
};

} // namespace kelp
