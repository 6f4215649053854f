#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class Image;
class Text;

// The heart coins that a rank's next training costs.
int trainingPrice(int rank);

// Raises a rank's grade for heart coins, and celebrates with one of its animals on the running track
// (training_celebration.cpp). One training for each opening.
class GradeUpPop : public PopWindow {
public:
    static GradeUpPop& build(Node& parent);

    // The window behind both faces.
    Handle<Node> BaseImage;

    // ---- The offer
    Handle<Node> DefaultItem;
    Handle<Image> RankMark;
    Handle<Text> RankText;
    Handle<Text> PreGradeText;
    Handle<Text> PostGradeText;
    Handle<Text> CurAbi;
    Handle<Text> NextAbi;
    Handle<Text> CostText;
    Handle<Text> CurSMoneyText;
    Handle<Node> GradeUpButton;
    // Covers the button's face while the price cannot be paid.
    Handle<Node> GradeUpButton_unsel;

    // ---- The track: a white strip that opens, then the sky and the ground on it
    Handle<Node> AnimationItem;
    Handle<Node> WhiteBase;
    Handle<Node> Base1;
    Handle<Node> Base2;
    Handle<Node> Clouds;
    Handle<Node> FishImage;
    Handle<Image> FishImage1;
    // Sweat drops.
    Handle<Node> Ase1;
    Handle<Node> Ase2;
    // The thinking bubble.
    Handle<Node> ExpImageItem;
    Handle<Node> ExpImage;
    Handle<Image> FishImage2;
    std::array<Handle<Node>, 3> Dots;

    // ---- The result, whose three parts appear in turn
    Handle<Node> CompleteItem;
    Handle<Node> Item1;
    Handle<Node> Item2;
    Handle<Node> Item3;
    Handle<Image> RankMark_Comp;
    std::vector<Handle<Node>> Stars;
    Handle<Text> AbiText;
    Handle<Node> CloseButton_Comp;

    // Call before each opening.
    void SetRank(int rankIn);
    void OnCloseButton() override;
    void OnGradeUpButton();
    void RefreshColor();
    void SetUI(bool isDefault);

protected:
    void setUp() override;
    void onOpening() override;

private:
    void SetAnimationDefToComp();
    void SetCloudAnimation();
    void SetAseAnimation();
    void SetFishAnimation();
    void SetExpImgAnimation();
    void SetStarAnimation();
    Sequence& restart(Sequence& loop);

    int rank = 1;
    // The grade before the training.
    int curGrade = 0;
    int cost = -1;
    bool isGradeUped = false;
    Sequence cloudAnimeSeq;
    Sequence aseAnimeSeq;
    Sequence fishAnimeSeq;
    Sequence expImgSeq;
    Sequence starAnimeSeq;
};

} // namespace kelp
