#pragma once

#include "ui/message_pop.h"

namespace kelp {

// The values of StatusManager::FishingTutorialFlg().
namespace fishing_tutorial {
inline constexpr int notStarted = 0;
inline constexpr int introductionSeen = 1;
inline constexpr int firstCatchMade = 2;
inline constexpr int levelExplained = 3;
inline constexpr int tutorialDone = 4;
} // namespace fishing_tutorial

// A frame that fades in beside the guide's words and shows one of its pictures.
struct TutorialPictures {
    Handle<Node> ImageBase;
    // Holds the pictures, and fades between two of them.
    Handle<Node> ImageCG;
    std::vector<Handle<Node>> Images;

    void SetImage(int index) const;
    void ShowImage() const;
    void SetChangeImage(int index) const;
    void HideImage() const;
};

// The guide of the first visit. She speaks in five blocks; the scene chooses one, opens the pop and goes on when it
// starts closing. Most blocks move StatusManager::FishingTutorialFlg() a step on.
class FishingTutorialPop : public MessagePop {
public:
    static FishingTutorialPop& build(Node& parent);

    FishingTutorialPop();

    TutorialPictures castPictures;
    TutorialPictures rodPictures;
    // The scene's cover, which the first block takes away.
    Handle<Node> UICover;

    // For leafing through the cast's pictures without the guide. The layout leaves them hidden.
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    Handle<Node> PageObj;
    Handle<Text> PageNumText;
    // One for each picture, or null.
    std::vector<Handle<Node>> SubTexts;
    Handle<Text> ExpText;
    Handle<Node> Line;

    void SetTextIndexFail() { textIndex = 12; }
    void SetTextIndexSuccess() { textIndex = 14; }
    void SetTextIndexLevelUp() { textIndex = 15; }
    void SetTextIndexLastExp() { textIndex = 19; }

    // Asked for while the last block is still fading, it opens when that has gone.
    void ShowWindow() override;
    // Pages count from 1.
    void SetPage(int page);

protected:
    void setUp() override;
    void onOpened() override { InitMessageText(textIndex); }
    void onCue(int index) override;
    void OnTapArea() override;
    void onClosing() override;
    void onClosed() override;

private:
    int maxPage() const { return static_cast<int>(castPictures.Images.size()); }

    int curPage = 1;
    bool isClosing = false;
    bool isNextBlockWaiting = false;
};

// A notice that ends the tutorial as it closes.
class FishingHintPop : public PopWindow {
public:
    static FishingHintPop& build(Node& parent);

    FishingHintPop() { closeSound = "OKSE"; }

    void ShowWindow() override;

protected:
    void onClosing() override;
};

} // namespace kelp
