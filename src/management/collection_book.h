#pragma once

#include "management/book_pop.h"
#include "ui/share_pop_base.h"

namespace kelp {

// A card of the collection book. An animal that is not owned yet is a locked card.
class ColThumbnail : public BookCard {
public:
    // With the entry's number; never from a locked card.
    Event<int> Touched;

    Handle<Image> Background;
    Handle<Image> NoPlate;
    Handle<Text> NoText;
    Handle<Text> NameText;
    Handle<Image> FishImage;

    void SetIndex(int indexIn) override;

protected:
    void OnTouch() override;

private:
    bool isLocked = true;
};

class CollectionSharePop : public SharePopBase {
public:
    void SetFish(const std::string& fishName, int index);
    void SetBFish(const std::string& fishName, int index);
};

// One entry at full size. Its pages are the entries that are owned.
class CollectionDetailPop : public PagedPop {
public:
    Handle<Node> ShareButton;
    Handle<CollectionSharePop> sharePop;

    Handle<Image> Background;
    Handle<Image> NoPlate;
    Handle<Image> FishImage;
    Handle<Text> NoText;
    Handle<Text> NameText;
    Handle<Text> EngNameText;
    Handle<Text> DetailText;

    // The figures of a small-tank animal, and of a main-tank animal, which is never measured.
    Handle<Node> NormalItem;
    Handle<Text> Normal_CountText;
    Handle<Text> MaxSizeText;
    Handle<Text> MinSizeText;
    Handle<Node> BigItem;
    Handle<Text> Big_CountText;

    // By the entry's number, which must be that of an owned animal.
    void SetIndex(int index);

protected:
    void setUp() override;
    void fillPage() override;

private:
    void CreateIndexList();
    int shownEntry() const { return indexList.at(static_cast<std::size_t>(curPage - 1)); }
    void OnShareButton();

    std::vector<int> indexList;
};

// The book of every animal in the game.
class CollectionPop : public BookPop {
public:
    static constexpr std::array<float, 3> columns{-198.01f, 6.1f, 210.8f};

    CollectionPop();
    static CollectionPop& build(Node& parent, Node& shareLayer);

    Handle<CollectionDetailPop> detailPop;

    void OnTouchThumbnail(int index);
};

} // namespace kelp
