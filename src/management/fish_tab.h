#pragma once

#include "engine/tween/sequence.h"
#include "frame/list_row.h"
#include "management/levelling.h"

namespace kelp {

class CharaList;
class ClassManageItem;
class Image;
class Scroll2;
class SortItem;
class UpGradeWindowMng;

// For what hangs from the window's large tab, which moves.
void centreOnStage(Node& node);

// The Fish tab: the list of ranks, and the animals of one rank. The two views cross-fade.
class CharaTabObj : public Component {
public:
    // Also builds the rank filter and the rank header, and sets the window's links.
    static CharaTabObj& build(Node& parent, UpGradeWindowMng& window);

    // The first view: a caption, and the list of RankListItem.
    Handle<Node> RankList;
    Handle<Node> RankCaption;
    Handle<Scroll2> rankScroll;
    Handle<Node> FishingHint;
    // The second.
    Handle<CharaList> charaList;
    Handle<ClassManageItem> classManageItem;
    Handle<SortItem> sortItem;
    // Swallows touches during the cross-fade.
    Handle<Node> TouchCover;

    // 1 counts the animals upward, -1 downward.
    int dir = 1;
    int dispRank = 0;

    // Back to the list of ranks, at once.
    void Refresh();
    void ChangeDispList(bool toCharaList, int rank);
    void SetAdjY(float adjY);

    int GetFishTypeByIndex(int index) const;
    void DirectionChanged(int curDir);
    void RankChangedListener(int changedRank);

private:
    Sequence sequence;
    float appliedAdjY = 0.0f;
};

// The owned animals of one rank.
class CharaList : public Component {
public:
    Handle<Scroll2> iScroll;
    Handle<SortItem> sortItem;
    Handle<Node> FishingHint;

    // The rank less one, or -1 for every owned animal.
    int dispRank = 0;

    void Refresh();
    void RankChangedListener(int changedRank);
    int count() const { return static_cast<int>(dispFishTypes.size()); }
    int GetFishTypeByIndex(int index) const { return dispFishTypes.at(index - 1); }

protected:
    void onWake() override;

private:
    std::vector<int> dispFishTypes;
};

// A row of that list.
class CharaManageItem : public LevellingCell, public INode {
public:
    static void build(Node& row, CharaList& list);

    Handle<CharaList> charaList;
    Handle<Text> CharaNameText;
    Handle<Image> CharaImage;
    Handle<Text> CountText;
    Handle<Image> RankMark;

    void OnUpdateData(int index, int Range) override;
    void SetMyData(int index);

private:
    static constexpr Vec2 pictureBox{132.0f, 76.0f};
};

} // namespace kelp
