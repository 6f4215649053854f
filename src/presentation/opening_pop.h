#pragma once

#include "ui/arrow_message_pop.h"

#include <optional>
#include <vector>

namespace kelp {

class stage1;

// The story that makes the player the director. It is told over pictures, then over the live floor while the first
// visitor looks round, and ends by switching the floor to its normal state. It runs once for each save.
class OpeningPop : public ArrowMessagePop {
public:
    static OpeningPop& build(Node& parent, stage1& st1);

    OpeningPop();

    Handle<Node> Message;
    // Both buttons give the same answer.
    Handle<Node> YesButtons;
    Handle<Node> Yes1Button;
    Handle<Node> Yes2Button;

    // Hides the floor; `ImageCG` inside it holds the pictures, one of which shows at a time.
    Handle<Node> ImageSet;
    Handle<Node> ImageCG;
    std::vector<Handle<Node>> Images;
    // A speech bubble over the last picture.
    Handle<Node> Image8Serif;

    Handle<stage1> st1Obj;

    // For a line that waits for a tap on the tank's takings; the story has none. While the timer runs, a pending tap
    // starts the next line after seven seconds.
    std::optional<float> tankTimer;
    bool isTankTapPending = false;
    void TankMoneyTaped();

    void EnableTap(bool isTapAreaEnable) override;
    // Clears the screen for the floor, until the first visitor has reached a tank.
    void SetMessageYBottom();
    // 0: the visitor stands at the tank. 1: they move on.
    void FirstHitoWatched(int stat);

protected:
    void setUp() override;
    void onStep() override;
    void onOpening() override;
    void onCue(int index) override;
    void OnTapArea() override;
    void onClosing() override;

private:
    void nextLine() { InitMessageText(textIndex + 1); }
    void SetImage(int index);
    void SetChangeImage(int index);
    void SetYesButtonAnime(bool toShow);
    void OnYesButton();

    bool isFirstHitoWatched = false;
    bool tapedYesButton = false;
};

} // namespace kelp
