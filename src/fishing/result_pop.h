#pragma once

#include "engine/assets/sprite.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class DetailPop;
class FishingScene;
class Image;
class LinePop;
class StageController;
class Text;

// Ends a visit: the catch swims past, and the player goes home or fishes again. The rectangle ad shows over it for as
// long as it is the front window.
class ResultPop : public PopWindow {
public:
    // Also builds the pops that open over it, and gives `fs` the share pop and the place of the ad.
    static ResultPop& build(Node& parent, FishingScene& fs);

    // The sea, which rises with the buttons on it.
    Handle<Node> Nami;
    Handle<Node> Display;
    // The strip of animals.
    Handle<Node> GetItems;
    Handle<Node> Title;
    Handle<Text> Title_HitCountText;
    Handle<Node> DetailsButton;
    Handle<Node> EndButton;
    Handle<Node> RetryButton;
    Handle<Node> LineButton;
    Handle<Node> ShareButton;
    Handle<FishingScene> fs;
    Handle<LinePop> linePop;
    Handle<DetailPop> detailPop;
    Handle<StageController> stageController;

    // In centimetres, one for each entry of the hit list.
    void SetSizeList(std::vector<int> sizeListIn) { sizeList = std::move(sizeListIn); }
    void SetHitList(std::vector<int> list);
    void ShowWindow() override;
    // Goes home, even during the opening.
    void OnCloseButton() override;
    void ShowAD();

protected:
    void setUp() override;
    void onStep() override;
    void onClosing() override;

private:
    struct Swimmer {
        Handle<Image> image;
        std::array<Sprite, 2> frames;
    };

    void scrollStrip();
    void OnRetryButton();
    void OnDetailsButton();
    void OnLineButton();
    void OnShareButton();

    std::vector<int> hitList;
    std::vector<int> sizeList;
    std::vector<Swimmer> fishes;
    std::size_t curSAIdx = 0;
    float deltaTime = 0.0f;
};

} // namespace kelp
