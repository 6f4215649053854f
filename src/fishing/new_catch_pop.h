#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

namespace kelp {

class Confetti;
class FishingScene;
class Image;
class NewSharePop;
class Text;

// Presents, page by page, the animals that a cast brought for the first time. Each drops onto a sheet of paper, and
// leaves its print there when it is flipped aside.
class NewGetPop : public PopWindow {
public:
    static NewGetPop& build(Node& parent);

    // The sheet of paper.
    Handle<Node> Gyotaku;
    Handle<Node> NewItem;
    // Has its origin under the animal's belly, so that it is squashed onto the paper.
    Handle<Node> NewItem_Sub;
    Handle<Image> NewItem_Img;
    // The print.
    Handle<Image> NewItem_B;
    // The ripple.
    Handle<Node> Hamon;
    Handle<Node> ItemSet;
    Handle<Node> Title;
    Handle<Node> Details;
    Handle<Text> Details_NameText;
    Handle<Text> Details_PerSText;
    Handle<Image> RankMark;
    Handle<Text> DetailText;
    Handle<Text> EngNameText;
    Handle<Node> Hanko;
    // The rays behind it all.
    Handle<Node> Shuchusen;
    Handle<Confetti> confetti;
    Handle<Node> SubUI;
    Handle<Node> GyotakuButton;
    Handle<Node> ShareButton;
    Handle<NewSharePop> sharePop;
    Handle<FishingScene> fs;

    void SetTypes(std::vector<int> fishTypesIn);
    void ShowWindow() override;
    // Turns the page, or closes after the last.
    void OnCloseButton() override;

protected:
    void setUp() override;
    void onClosing() override;
    void onClosed() override;

private:
    void SetType(int fishType);
    void SetNextAnimation();
    void StartAnimationNonBG();
    void OnGyotakuButton();
    void OnShareButton();

    std::vector<int> fishTypes;
    std::size_t curIndex = 0;
    // Turns the rays.
    Sequence sequence2;
    bool isGyotaku = false;
};

} // namespace kelp
